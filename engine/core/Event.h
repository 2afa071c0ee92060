// Event lists: handlers called in the order added; adding or removing swaps in a new list, so a
// raise in progress keeps the list it started with. Removing takes out one copy of a handler,
// the last one added. A handler that throws is logged and the others still run.
#pragma once

#include <array>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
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
        Insert({IdOf(owner, member), Function{}, &CallMember<T, M>});
    }
    template <class T, class M>
    void Remove(T* owner, M member) {
        Erase(IdOf(owner, member));
    }
    // Free callable: returns a token for Remove.
    unsigned long long Add(Function fn) {
        detail::HandlerId id;
        id.token = detail::NextHandlerToken();
        Insert({id, std::move(fn), nullptr});
        return id.token;
    }
    void Remove(unsigned long long token) {
        detail::HandlerId id;
        id.token = token;
        Erase(id);
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = _list;  // handlers added meanwhile wait for the next raise
        if (!snapshot) return;
        for (const Entry& e : *snapshot) {
            try {
                if (e.member) e.member(e.id, args...);
                else e.fn(args...);
            } catch (const std::exception& ex) {
                detail::ReportHandlerError(ex.what());
            } catch (...) {
                detail::ReportHandlerError("unknown error");
            }
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    bool HasHandlers() const { return _list && !_list->empty(); }
    size_t Count() const { return _list ? _list->size() : 0; }
    void Clear() { _list.reset(); }

private:
    struct Entry {
        detail::HandlerId id;
        Function fn;
        void (*member)(const detail::HandlerId&, Args...);  // set for owner-and-member handlers
    };
    // Handlers come and go with every tile; the lists' memory is recycled.
    using List = std::vector<Entry, RecyclingAllocator<Entry>>;

    template <class T, class M>
    static void CallMember(const detail::HandlerId& id, Args... args) {
        M member;
        std::memcpy(&member, id.member.data(), sizeof(M));
        (static_cast<T*>(const_cast<void*>(id.owner))->*member)(args...);
    }
    static std::shared_ptr<List> MakeList(const List& from) {
        return std::allocate_shared<List>(RecyclingAllocator<List>(), from);
    }

    template <class T, class M>
    static detail::HandlerId IdOf(T* owner, M member) {
        static_assert(sizeof(M) <= 32, "member pointer too large");
        detail::HandlerId id;
        id.owner = owner;
        std::memcpy(id.member.data(), &member, sizeof(M));
        return id;
    }

    // Copy, change, swap. Single-threaded, so the swap never has to retry; the point is that a
    // raise holding the old list is never disturbed.
    void Insert(Entry e) {
        auto next = MakeList(_list ? *_list : List{});
        next->reserve(next->size() + 1);
        next->push_back(std::move(e));
        _list = std::move(next);
    }
    void Erase(const detail::HandlerId& id) {
        if (!_list) return;
        for (size_t i = _list->size(); i-- > 0;) {
            if ((*_list)[i].id == id) {
                auto next = MakeList(*_list);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                _list = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<const List> _list;
};

}  // namespace engine
