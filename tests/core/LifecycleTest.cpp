/*
 * Pins down when the engine calls component callbacks, and what happens to objects as they are
 * activated, destroyed, reparented or swapped out with a scene. Most tests build objects in a
 * Harness, step whole frames and compare the log that small recording components append to through
 * g_calls, clearing it between stages so that each comparison covers one stage. Others count calls
 * or destructor runs instead, mainly where hundreds of objects are removed at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/Harness.h"
#include "engine/core/Errors.h"

using namespace engine;

namespace {
// Points at the running fixture's log and is null outside Lifecycle tests, so the components that
// write to it check it first.
std::vector<std::string>* g_calls = nullptr;

struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    void Log(const char* what) const {
        if (g_calls) g_calls->push_back(tag + ":" + what);
    }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
};

// Counts before it throws, so updates tells how many times the engine called it, failures
// included.
struct Thrower : Component {
    int updates = 0;
    void Update() override {
        ++updates;
        throw InvalidOperationError("boom");
    }
};

// GoogleTest builds a new fixture for each test, so the log starts empty. TearDown runs after the
// test body, whose local Harness is gone by then; callbacks made while the harness shuts down
// still find a live vector.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override { g_calls = nullptr; }
    std::vector<std::string> calls;
};
}  // namespace

// Awake and OnEnable run inside AddComponent, while Start waits for the first frame. The 0.02 s
// frame time is set so that the step holds exactly one FixedUpdate.
TEST_F(Lifecycle, CallbacksRunInFrameOrder) {
    HarnessOptions o;
    o.frameTime = 0.02;
    Harness h(std::move(o));
    GameObject* go = h.GetEngine().CreateGameObject("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    calls.clear();
    h.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Start", "r:FixedUpdate", "r:Update", "r:LateUpdate"}));
}

// The tag is changed after AddComponent but before EndBatch. Had Awake run early, the log would
// show the default tag "r" instead of "configured".
TEST_F(Lifecycle, BatchDefersAwakeUntilFieldsAreSet) {
    Harness h;
    Engine& e = h.GetEngine();
    e.BeginBatch();
    GameObject* go = e.CreateGameObject("A");
    auto* r = go->AddComponent<Recorder>();
    r->tag = "configured";
    EXPECT_TRUE(calls.empty());
    e.EndBatch();
    EXPECT_EQ(calls, (std::vector<std::string>{"configured:Awake", "configured:OnEnable"}));
}

TEST_F(Lifecycle, ActiveFlagsFollowTheHierarchy) {
    Harness h;
    Engine& e = h.GetEngine();
    GameObject* parent = e.CreateGameObject("P");
    GameObject* child = e.CreateGameObject("C", parent);
    child->AddComponent<Recorder>("c");
    h.Step();
    calls.clear();

    // Switching off the parent leaves the child's own flag set, but the child still gets OnDisable
    // because its effective state changed.
    parent->SetActive(false);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_EQ(calls, (std::vector<std::string>{"c:OnDisable"}));
    calls.clear();
    h.Step();
    EXPECT_TRUE(calls.empty()) << "an inactive object gets no updates";

    // The child is already inactive through its parent, so clearing its own flag logs nothing.
    // That flag then keeps it off when the parent returns, and OnEnable comes only once both are
    // active.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(calls.empty()) << "the child itself is still inactive";
    child->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c:OnEnable"}));
}

// Awake is postponed, not skipped: adding the component logs nothing, and the first activation
// runs Awake before OnEnable.
TEST_F(Lifecycle, ComponentOnInactiveObjectAwakesOnFirstActivation) {
    Harness h;
    GameObject* go = h.GetEngine().CreateGameObject("A");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty());
    go->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrameImmediateAtOnce) {
    Harness h;
    Engine& e = h.GetEngine();
    GameObject* a = e.CreateGameObject("A");
    auto* ra = a->AddComponent<Recorder>("a");
    GameObject* b = e.CreateGameObject("B");
    b->AddComponent<Recorder>("b");
    h.Step();
    // Taken while both objects are alive, so the checks below can ask whether the targets still
    // exist without touching the raw pointers.
    Ref<Recorder> refA(ra);
    Ref<GameObject> refB(b);
    calls.clear();

    e.Destroy(a);
    EXPECT_TRUE(refA) << "Destroy waits for the end of the frame";
    e.DestroyImmediate(b);
    EXPECT_FALSE(refB);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:OnDisable", "b:OnDestroy"}));
    calls.clear();
    h.Step();
    // How many fixed steps fit in a frame depends on the frame time, which this test leaves at its
    // default, so those entries are taken out before the exact comparison. The rest shows that a
    // destroyed object still finishes its frame.
    std::erase(calls, "a:FixedUpdate");
    EXPECT_FALSE(refA);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(e.Find("A"), nullptr);
}

TEST_F(Lifecycle, ObjectsCreatedDuringAWalkWaitForTheNextFrame) {
    struct Spawner : Component {
        int spawned = 0;
        void Update() override {
            // The post-increment lets only the first Update spawn. The new object wakes at once,
            // in the middle of the walk, but its Start and frame callbacks wait for the next step.
            if (spawned++ == 0) GetGameObject().GetEngine().CreateGameObject("New")->AddComponent<Recorder>("new");
        }
    };
    Harness h;
    h.GetEngine().CreateGameObject("S")->AddComponent<Spawner>();
    h.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"new:Awake", "new:OnEnable"}));
    calls.clear();
    h.Step();
    EXPECT_EQ(calls.front(), "new:Start");
}

// The exception must neither skip the Recorder on the same object nor drop the Thrower from later
// frames: after two steps both have had two updates.
TEST_F(Lifecycle, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    Harness h;
    GameObject* go = h.GetEngine().CreateGameObject("T");
    auto* t = go->AddComponent<Thrower>();
    go->AddComponent<Recorder>();
    h.Step(2);
    EXPECT_EQ(t->updates, 2);
    EXPECT_TRUE(h.LogLines().ContainsError("boom"));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r:Update"), 2);
}

namespace {
struct OnlyUpdate : Component {
    std::string tag;
    explicit OnlyUpdate(std::string t) : tag(std::move(t)) {}
    void Update() override {
        if (g_calls) g_calls->push_back(tag + ":Update");
    }
};
struct OnlyLate : Component {
    void LateUpdate() override {
        if (g_calls) g_calls->push_back("late:LateUpdate");
    }
};
struct Silent : Component {};
// Hides the frame callback behind an overload, so only running it shows it is the default.
struct HidesUpdate : Component {
    void Update(int) {}
};
// Its own class declares no Update; the override sits one level up. It must still count as a
// component that updates.
struct InheritsUpdate : OnlyUpdate {
    InheritsUpdate() : OnlyUpdate("inherited") {}
};
// Removes itself while the engine is walking the update list, and the component after it must
// still get its turn. The log entry comes first because nothing of the object should be used after
// DestroyImmediate.
struct GoesAtOnce : Component {
    void Update() override {
        if (g_calls) g_calls->push_back("gone:Update");
        GetGameObject().GetEngine().DestroyImmediate(&GetGameObject());
    }
};
}  // namespace

// Components that do not override a frame callback drop out of that phase; the rest keep
// their creation order through disabling, self-destruction and newcomers.
TEST_F(Lifecycle, FrameCallbacksKeepCreationOrderAcrossClassesThatOverrideSome) {
    Harness h;
    Engine& e = h.GetEngine();
    auto* first = e.CreateGameObject("A")->AddComponent<OnlyUpdate>("first");
    e.CreateGameObject("B")->AddComponent<Silent>();
    e.CreateGameObject("B2")->AddComponent<HidesUpdate>();
    e.CreateGameObject("C")->AddComponent<OnlyLate>();
    e.CreateGameObject("D")->AddComponent<GoesAtOnce>();
    e.CreateGameObject("E")->AddComponent<InheritsUpdate>();
    h.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first:Update", "gone:Update", "inherited:Update", "late:LateUpdate"}));

    calls.clear();
    // Disabled for one frame, then enabled again, the component must return to its old place ahead
    // of "inherited" rather than join the end. The newcomer, created later, runs last among the
    // updates.
    first->SetEnabled(false);
    h.Step();
    first->SetEnabled(true);
    e.CreateGameObject("F")->AddComponent<OnlyUpdate>("newcomer");
    h.Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"inherited:Update", "late:LateUpdate",                    //
                                               "first:Update", "inherited:Update", "newcomer:Update",    //
                                               "late:LateUpdate",                                        //
                                               "first:Update", "inherited:Update", "newcomer:Update",    //
                                               "late:LateUpdate"}));
}

namespace {
// The common C++ habit of calling the base first must not drop a component from its phases.
struct ChainsToBase : Component {
    int fixed = 0, updates = 0, lates = 0, guis = 0;
    void FixedUpdate() override { Component::FixedUpdate(); ++fixed; }
    void Update() override { Component::Update(); ++updates; }
    void LateUpdate() override { Component::LateUpdate(); ++lates; }
    void OnGUI() override { Component::OnGUI(); ++guis; }
};
}  // namespace

// Five steps at 0.02 s give five calls of each callback. A component dropped after its first call
// into the base would stop at 1.
TEST_F(Lifecycle, AnOverrideThatChainsToTheBaseRunsEveryFrame) {
    HarnessOptions o;
    o.frameTime = 0.02;
    Harness h(std::move(o));
    auto* c = h.GetEngine().CreateGameObject("A")->AddComponent<ChainsToBase>();
    h.Step(5);
    EXPECT_EQ(c->updates, 5);
    EXPECT_EQ(c->fixed, 5);
    EXPECT_EQ(c->lates, 5);
    EXPECT_EQ(c->guis, 5);
}

namespace {
// Being final is what matters here: no subclass can exist, so a lookup may compare exact types
// instead of casting.
struct Marker final : Component {
    int id;
    explicit Marker(int i) : id(i) {}
};
// Final itself but derived from an open class, so it must be found both by its exact type and
// through OnlyUpdate.
struct FinalUpdater final : OnlyUpdate {
    FinalUpdater() : OnlyUpdate("final") {}
};
}  // namespace

// Finding a component by a final class compares exact types; it must find what a cast finds.
TEST(Components, LookupsByFinalAndOpenClassesFindTheFirstLiveMatch) {
    Harness h;
    Engine& e = h.GetEngine();
    GameObject* go = e.CreateGameObject("Holder");
    go->AddComponent<Silent>();
    auto* updater = go->AddComponent<FinalUpdater>();
    auto* first = go->AddComponent<Marker>(1);
    auto* second = go->AddComponent<Marker>(2);
    GameObject* child = e.CreateGameObject("Child", go);
    auto* third = child->AddComponent<Marker>(3);

    EXPECT_EQ(go->GetComponent<Marker>(), first);
    EXPECT_EQ(go->GetComponent<const Marker>(), first);
    EXPECT_EQ(go->GetComponent<OnlyUpdate>(), updater) << "an open base class finds its final subclass";
    EXPECT_EQ(go->GetComponent<FinalUpdater>(), updater);
    EXPECT_EQ(child->GetComponent<FinalUpdater>(), nullptr);
    EXPECT_EQ(child->GetComponentInParent<FinalUpdater>(), updater);
    std::vector<Marker*> all;
    // Results come in a fixed order, the object's own components as they were added and then the
    // child's.
    go->GetComponentsInChildren<Marker>(all);
    EXPECT_EQ(all, (std::vector<Marker*>{first, second, third}));

    // With the first Marker gone the lookup moves on to the second. Destroy only takes effect at
    // the end of the frame, hence the step before the search falls through to the child's Marker.
    e.DestroyImmediate(first);
    EXPECT_EQ(go->GetComponent<Marker>(), second);
    e.Destroy(second);
    h.Step();
    EXPECT_EQ(go->GetComponentInChildren<Marker>(), third);
}

TEST_F(Lifecycle, SceneLoadReplacesObjectsButKeepsPersistentOnes) {
    Harness h;
    Engine& e = h.GetEngine();
    e.RegisterScene("One", [](Scene&) {
        Engine::Current().CreateGameObject("InOne")->AddComponent<Recorder>("one");
    });
    e.RegisterScene("Two", [](Scene&) { Engine::Current().CreateGameObject("InTwo"); });
    // LoadSceneNow switches at once, so Keeper is created while "One" is active and would go with
    // it but for DontDestroyOnLoad.
    e.LoadSceneNow("One");
    GameObject* keeper = e.CreateGameObject("Keeper");
    keeper->DontDestroyOnLoad();
    h.Step();
    calls.clear();

    e.LoadScene("Two");
    EXPECT_NE(e.Find("InOne"), nullptr) << "the load happens at the end of the frame";
    h.Step();
    EXPECT_EQ(e.Find("InOne"), nullptr);
    EXPECT_NE(e.Find("InTwo"), nullptr);
    EXPECT_NE(e.Find("Keeper"), nullptr);
    EXPECT_EQ(e.ActiveScene().Name(), "Two");
    // An unregistered name is refused at the call itself, not later at the end of the frame.
    EXPECT_THROW(e.LoadScene("Missing"), InvalidOperationError);
}

// A big old scene: torn down in the loading frame, freed a part a frame after it.
TEST_F(Lifecycle, AnUnloadedSceneCanBeFreedOverTheFramesAfter) {
    // Counts in the destructor, not in OnDestroy, because the test must tell an object that was
    // torn down from one whose memory has been released.
    struct Freed : Component {
        int* count;
        explicit Freed(int* c) : count(c) {}
        ~Freed() override { ++*count; }
    };
    Harness h;
    Engine& e = h.GetEngine();
    e.SetFreeUnloadedGradually(true);
    int freed = 0;
    constexpr int OBJECTS = 300;
    e.RegisterScene("Big", [&freed](Scene&) {
        Engine& en = Engine::Current();
        GameObject* root = en.CreateGameObject("Root");
        root->AddComponent<Recorder>("root");
        for (int i = 0; i < OBJECTS; ++i) {
            // Every third child gets a root of its own: 100 children under separate "Other"
            // objects and 200 under "Root". Freeing therefore has to cope with both many roots and
            // one wide tree.
            GameObject* parent = i % 3 ? root : en.CreateGameObject("Other");
            en.CreateGameObject("Child", parent)->AddComponent<Freed>(&freed);
        }
    });
    e.RegisterScene("Next", [](Scene&) {
        Engine::Current().CreateGameObject("InNext")->AddComponent<Recorder>("next");
    });
    e.LoadSceneNow("Big");
    h.Step();
    calls.clear();
    e.LoadScene("Next");
    h.Step();
    // Every callback in the loading frame, the old scene's before the new one's.
    EXPECT_EQ(calls, (std::vector<std::string>{"root:FixedUpdate", "root:Update", "root:LateUpdate", "root:OnDisable",
                                               "root:OnDestroy", "next:Awake", "next:OnEnable"}));
    EXPECT_EQ(e.Find("Child"), nullptr);
    EXPECT_LT(freed, OBJECTS);
    EXPECT_GT(e.UnloadedObjectsToFree(), 0u);
    int frames = 0;
    // The limit of 100 frames ends the loop even if the count never reaches zero. Since fewer than
    // 150 of the 300 components may go in one frame, the work has to spread over several.
    for (; e.UnloadedObjectsToFree() > 0 && frames < 100; ++frames) {
        const int before = freed;
        h.Step();
        EXPECT_LT(freed - before, OBJECTS / 2) << "a part a frame";
    }
    EXPECT_EQ(freed, OBJECTS);
    EXPECT_GT(frames, 2);
    // Off (the default), a load frees the old scene at once.
    e.SetFreeUnloadedGradually(false);
    // The counter restarts because "Big" is built again with 300 new components, and with gradual
    // freeing off they must all be gone within the frame that loads "Next".
    freed = 0;
    e.LoadScene("Big");
    h.Step();
    e.LoadScene("Next");
    h.Step();
    EXPECT_EQ(freed, OBJECTS);
    EXPECT_EQ(e.UnloadedObjectsToFree(), 0u);
}

// The child's local (1, 0) is scaled to (2, 0), turned 90 degrees to (0, 2) and moved by the
// parent's position to (10, 2).
TEST(Transform, WorldPositionThroughParents) {
    Harness h;
    Engine& e = h.GetEngine();
    GameObject* p = e.CreateGameObject("P");
    p->GetTransform().SetLocalPosition({10, 0, 0});
    p->GetTransform().SetLocalScale({2, 2, 1});
    p->GetTransform().SetLocalAngle(90);
    GameObject* c = e.CreateGameObject("C", p);
    c->GetTransform().SetLocalPosition({1, 0, 0});
    const Vector3 w = c->GetTransform().Position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    // Setting a world position works back through the parent: (-10, 0) relative to it, turned back
    // to (0, 10), halved to a local (0, 5).
    c->GetTransform().SetPosition({0, 0, 0});
    EXPECT_NEAR(c->GetTransform().Position().x, 0, 1e-4);
    EXPECT_NEAR(c->GetTransform().Position().y, 0, 1e-4);

    c->SetParent(nullptr);
    EXPECT_NEAR(c->GetTransform().LocalPosition().x, 0, 1e-4) << "world position stays";
    EXPECT_THROW(p->SetParent(p), InvalidOperationError);
}

// Destroying the object also clears references to its components, not just those to the object
// itself.
TEST(Refs, ReadNullOnceTheTargetIsGone) {
    Harness h;
    GameObject* go = h.GetEngine().CreateGameObject("A");
    auto* c = go->AddComponent<Component>();
    Ref<Component> ref(c);
    Ref<GameObject> goRef(go);
    EXPECT_EQ(ref.Get(), c);
    h.GetEngine().DestroyImmediate(go);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_EQ(ref.Get(), nullptr);
}

namespace {
// The counters are static and shared by all instances, so the test either zeroes them or compares
// differences around a step.
struct Counted : Component {
    static inline int updates = 0, draws = 0, destroys = 0, steps = 0;
    Counted* victim = nullptr;  // destroyed at once in Awake, from the middle of a batch
    bool runsRoutine = false;
    void Awake() override {
        if (victim) GetGameObject().GetEngine().DestroyImmediate(&victim->GetGameObject());
        if (runsRoutine) StartCoroutine(Ticks());
    }
    void Update() override { ++updates; }
    void OnDestroy() override { ++destroys; }
    bool DrawsSomething() const override { return true; }
    void Draw(RenderContext&) override { ++draws; }
    // Never finishes by itself, so a routine stops only when its host is removed. Each resume adds
    // one to steps, which makes a routine left running after its host visible in the count.
    static Routine Ticks() {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
};
}  // namespace

// Components leave the engine's lists (updates, drawing, pending starts, a batch, routines) in
// one step each, from anywhere in them: what stays runs exactly once a frame, and a whole
// scene of them goes with every OnDestroy called once.
TEST(Teardown, RemovalFromTheMiddleOfEveryListLeavesTheRestRunningOnce) {
    Harness h;
    Engine& e = h.GetEngine();
    std::vector<Counted*> made;
    e.BeginBatch();
    for (int i = 0; i < 300; ++i) {
        auto* c = e.CreateGameObject(std::string("C").append(std::to_string(i)))->AddComponent<Counted>();
        c->runsRoutine = i % 2 == 0;
        made.push_back(c);
    }
    // Each tenth destroys one that comes later in the batch and has not woken yet.
    for (size_t i = 0; i < made.size(); i += 10) made[i]->victim = made[i + 5];
    // Components 0, 10, 20 and so on destroy 5, 15, 25 and so on while the batch is being woken:
    // 30 victims, leaving 270 alive.
    e.EndBatch();
    EXPECT_EQ(Counted::destroys, 0) << "victims had not woken: no OnDestroy";
    std::vector<Counted*> alive;
    for (const auto& root : e.ActiveScene().Roots())
        if (root->IsAlive()) alive.push_back(root->GetComponent<Counted>());
    ASSERT_EQ(alive.size(), 300u - 30u);

    h.Step();  // everything starts
    // More, still waiting for their Start, and every third of all removed at once.
    for (int i = 0; i < 60; ++i) alive.push_back(e.CreateGameObject("N")->AddComponent<Counted>());
    std::vector<Counted*> kept;
    for (size_t i = 0; i < alive.size(); ++i) {
        // Of the 330 objects now alive, indexes 0, 3, 6 and so on go, 110 in all, leaving 220. The
        // removals hit both started components and newcomers still waiting for Start.
        if (i % 3 == 0) e.DestroyImmediate(&alive[i]->GetGameObject());
        else kept.push_back(alive[i]);
    }
    Counted::updates = Counted::draws = 0;
    // Read after the removals, so the difference covers a single frame and should equal the number
    // of surviving hosts.
    const int stepsBefore = Counted::steps;
    h.Step();
    EXPECT_EQ(Counted::updates, static_cast<int>(kept.size()));
    EXPECT_EQ(Counted::draws, static_cast<int>(kept.size()));
    int routineHosts = 0;
    for (const Counted* c : kept) routineHosts += c->runsRoutine ? 1 : 0;
    EXPECT_EQ(Counted::steps - stepsBefore, routineHosts) << "removed hosts' routines stopped, the rest step once";

    const int destroyedBefore = Counted::destroys;
    e.RegisterScene("Empty", [](Scene&) {});
    // Loading an empty scene takes down the 220 survivors together; each must get OnDestroy once
    // and no routine may outlive them.
    e.LoadSceneNow("Empty");
    EXPECT_EQ(Counted::destroys - destroyedBefore, static_cast<int>(kept.size()));
    EXPECT_EQ(e.Routines().RunningCount(), 0u);
    Counted::updates = Counted::draws = 0;
    // A fresh component after the mass removal shows that the emptied lists still accept entries
    // and run them once a frame.
    e.CreateGameObject("After")->AddComponent<Counted>();
    h.Step(2);
    EXPECT_EQ(Counted::updates, 2);
    EXPECT_EQ(Counted::draws, 2);
}
