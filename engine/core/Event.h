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

#include "engine/core/Log.h"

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
    using Function = std::function<void(Args...)>;

    // Member handler: Add(this, &T::Handler); Remove(this, &T::Handler) takes it out again.
    template <class T, class M>
    void Add(T* owner, M member) {
        Insert({IdOf(owner, member), [owner, member](Args... a) { (owner->*member)(a...); }});
    }
    template <class T, class M>
    void Remove(T* owner, M member) {
        Erase(IdOf(owner, member));
    }
    // Free callable: returns a token for Remove.
    unsigned long long Add(Function fn) {
        detail::HandlerId id;
        id.token = detail::NextHandlerToken();
        Insert({id, std::move(fn)});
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
                e.fn(args...);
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
    };
    using List = std::vector<Entry>;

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
        auto next = std::make_shared<List>(_list ? *_list : List{});
        next->push_back(std::move(e));
        _list = std::move(next);
    }
    void Erase(const detail::HandlerId& id) {
        if (!_list) return;
        for (size_t i = _list->size(); i-- > 0;) {
            if ((*_list)[i].id == id) {
                auto next = std::make_shared<List>(*_list);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                _list = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<const List> _list;
};

}  // namespace engine
