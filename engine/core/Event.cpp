#include "engine/core/Event.h"

#include <string>

namespace engine::detail {

void ReportHandlerError(const char* what) { Log::Error(std::string("event handler failed: ") + what); }

unsigned long long NextHandlerToken() {
    static unsigned long long next = 0;
    return ++next;
}

namespace {
std::shared_ptr<HandlerList::List> MakeList(const HandlerList::List& from) {
    return std::allocate_shared<HandlerList::List>(RecyclingAllocator<HandlerList::List>(), from);
}
}  // namespace

// Copy, change, swap. Single-threaded, so the swap never has to retry; the point is that a
// raise holding the old list is never disturbed.
void HandlerList::Insert(Entry e) {
    auto next = MakeList(_list ? *_list : List{});
    next->reserve(next->size() + 1);
    next->push_back(std::move(e));
    _list = std::move(next);
}

void HandlerList::Erase(const HandlerId& id) {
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

namespace {
HandlerId MemberId(const void* owner, const void* member, size_t size) {
    HandlerId id;
    id.owner = owner;
    std::memcpy(id.member.data(), member, size);
    return id;
}
}  // namespace

void HandlerList::InsertMember(const void* owner, const void* member, size_t size, void (*call)()) {
    Insert({MemberId(owner, member, size), {}, call});
}

void HandlerList::EraseMember(const void* owner, const void* member, size_t size) {
    Erase(MemberId(owner, member, size));
}

void HandlerList::Raise(void (*invoke)(const Entry& e, void* args), void* args) const {
    const std::shared_ptr<const List> snapshot = _list;  // handlers added meanwhile wait for the next raise
    if (!snapshot) return;
    for (const Entry& e : *snapshot) {
        try {
            invoke(e, args);
        } catch (const std::exception& ex) {
            ReportHandlerError(ex.what());
        } catch (...) {
            ReportHandlerError("unknown error");
        }
    }
}

}  // namespace engine::detail
