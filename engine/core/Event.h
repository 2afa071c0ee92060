// Event lists: handlers called in the order added; adding or removing swaps in a new list, so a
// raise in progress keeps the list it started with. Removing takes out one copy of a handler,
// the last one added. A handler that throws is logged and the others still run.
#pragma once

#include <array>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Function.h"
#include "engine/core/Log.h"
#include "engine/core/Recycler.h"

namespace engine {

namespace detail {
// Identity of a handler: its owner and its member function, compared as bytes.
struct HandlerId {
    const void* owner = nullptr;
    std::array<unsigned char, 32> member{};
    unsigned long long token = 0;  // for free callables added without an owner
    bool operator==(const HandlerId& o) const {
        return owner == o.owner && member == o.member && token == o.token;
    }
};
void ReportHandlerError(const char* what);
unsigned long long NextHandlerToken();

// An event's list without its argument types, so that every event shares one copy of the list
// handling: an entry is either a free callable (a Function of the event's signature) or an
// owner-and-member handler called through `member`, a function of the event's own making.
class HandlerList {
public:
    struct Entry {
        HandlerId id;
        FunctionStorage fn;
        void (*member)() = nullptr;  // set for owner-and-member handlers
    };
    // Handlers come and go with every tile; the lists' memory is recycled.
    using List = std::vector<Entry, RecyclingAllocator<Entry>>;

    void Insert(Entry e);
    void Erase(const HandlerId& id);
    // Owner-and-member handlers, the member pointer given as its bytes.
    void InsertMember(const void* owner, const void* member, size_t size, void (*call)());
    void EraseMember(const void* owner, const void* member, size_t size);
    // Calls `invoke` for each handler of the list as it stands now, reporting what one throws.
    void Raise(void (*invoke)(const Entry& e, void* args), void* args) const;
    bool HasHandlers() const { return _list && !_list->empty(); }
    size_t Count() const { return _list ? _list->size() : 0; }
    void Clear() { _list.reset(); }

private:
    std::shared_ptr<const List> _list;
};
}  // namespace detail

template <class... Args>
class Event {
public:
    // Every change copies the list, handlers included: their captures must not go to the heap.
    using Function = engine::Function<void(Args...)>;

    // Member handler: Add(this, &T::Handler); Remove(this, &T::Handler) takes it out again.
    template <class T, class M>
    void Add(T* owner, M member) {
        // Called through the id itself, which already holds owner and member: no callable to store.
        static_assert(sizeof(M) <= 32, "member pointer too large");
        _handlers.InsertMember(owner, &member, sizeof(M), reinterpret_cast<void (*)()>(&CallMember<T, M>));
    }
    template <class T, class M>
    void Remove(T* owner, M member) {
        static_assert(sizeof(M) <= 32, "member pointer too large");
        _handlers.EraseMember(owner, &member, sizeof(M));
    }
    // Free callable: returns a token for Remove.
    unsigned long long Add(Function fn) {
        detail::HandlerId id;
        id.token = detail::NextHandlerToken();
        _handlers.Insert({id, std::move(fn), nullptr});
        return id.token;
    }
    void Remove(unsigned long long token) {
        detail::HandlerId id;
        id.token = token;
        _handlers.Erase(id);
    }

    // Handlers added meanwhile wait for the next raise.
    void Raise(Args... args) const {
        std::tuple<Args...> packed(args...);
        _handlers.Raise(&Invoke, &packed);
    }
    void operator()(Args... args) const { Raise(args...); }

    bool HasHandlers() const { return _handlers.HasHandlers(); }
    size_t Count() const { return _handlers.Count(); }
    void Clear() { _handlers.Clear(); }

private:
    using Member = void (*)(const detail::HandlerId&, Args...);

    static void Invoke(const detail::HandlerList::Entry& e, void* args) {
        std::apply(
            [&e](Args&... a) {
                if (e.member) reinterpret_cast<Member>(e.member)(e.id, a...);
                else Function::Call(e.fn, a...);
            },
            *static_cast<std::tuple<Args...>*>(args));
    }

    template <class T, class M>
    static void CallMember(const detail::HandlerId& id, Args... args) {
        M member;
        std::memcpy(&member, id.member.data(), sizeof(M));
        (static_cast<T*>(const_cast<void*>(id.owner))->*member)(args...);
    }

    detail::HandlerList _handlers;
};

}  // namespace engine
