#include "engine/routines/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed: unknown error");
    }
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& pp = parent.promise();
    promise_type& cp = child.promise();
    pp.wait = WaitKind::Child;
    cp.task = pp.task;
    cp.continuation = parent;
    if (pp.task) pp.task->leaf = child;
    child.resume();
    // A stopped task takes no further steps, even within this one.
    if (!child.done() || (pp.task && pp.task->stopped)) return true;
    pp.wait = WaitKind::None;
    if (pp.task) pp.task->leaf = parent;
    return false;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    p.wait = kind;
    const RoutineScheduler* s = p.task ? p.task->owner : nullptr;
    p.waitFrame = s ? s->CurrentFrame() : 0;
    p.resumeAt = (s ? s->CurrentGameTime() : 0.0) + seconds;
}

}  // namespace engine
