/*
 * Checks Event as a list of handlers that Raise calls in the order they were added. Handlers can
 * be member functions, removed by object and method, or lambdas, removed by the id that Add
 * returns. The tests cover duplicates, changes made while a raise is running, and handlers that
 * throw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
// Both listeners write to one vector they do not own, so the order of calls across objects can be
// compared.
struct Listener {
    std::vector<std::string>* out;
    std::string name;
    void OnValue(int v) { out->push_back(name + std::to_string(v)); }
    void OnOther(int v) { out->push_back(name + "other" + std::to_string(v)); }
};
}  // namespace

TEST(Event, RaisesInOrderAddedAndNothingWhenEmpty) {
    Event<int> e;
    e.Raise(1);  // no handlers: nothing happens
    std::vector<std::string> out;
    Listener a{&out, "a"}, b{&out, "b"};
    e.Add(&a, &Listener::OnValue);
    e.Add(&b, &Listener::OnValue);
    e.Add(&a, &Listener::OnOther);
    e.Raise(7);
    EXPECT_EQ(out, (std::vector<std::string>{"a7", "b7", "aother7"}));
}

TEST(Event, RemoveTakesOneCopyTheLastAdded) {
    Event<int> e;
    std::vector<std::string> out;
    Listener a{&out, "a"}, b{&out, "b"};
    e.Add(&a, &Listener::OnValue);
    e.Add(&b, &Listener::OnValue);
    e.Add(&a, &Listener::OnValue);
    e.Remove(&a, &Listener::OnValue);
    e.Raise(1);
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "b1"})) << "the later copy went, the first stays first";
    out.clear();
    e.Remove(&a, &Listener::OnOther);  // never added: nothing changes
    e.Remove(&b, &Listener::OnValue);
    e.Remove(&a, &Listener::OnValue);
    EXPECT_FALSE(e.HasHandlers());
    e.Raise(2);
    EXPECT_TRUE(out.empty());
}

TEST(Event, ChangesDuringARaiseTakeEffectNextRaise) {
    Event<> e;
    int first = 0, added = 0;
    unsigned long long self = 0;
    // The lambda captures self by reference and reads it during the raise, when the id from Add
    // has long been stored.
    self = e.Add([&] {
        ++first;
        // The raise in progress does not reach the new handler. As the outer handler removes
        // itself in the same call, just one handler is added, and the second raise brings added to
        // 1.
        e.Add([&] { ++added; });
        e.Remove(self);
    });
    e.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 0);
    e.Raise();
    EXPECT_EQ(first, 1) << "removed itself";
    EXPECT_EQ(added, 1);
}

TEST(Event, AThrowingHandlerIsLoggedAndTheRestStillRun) {
    LogCapture log;
    Event<> e;
    int after = 0;
    e.Add([] { throw std::runtime_error("handler broke"); });
    e.Add([&] { ++after; });
    e.Raise();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.ContainsError("handler broke"));
}
