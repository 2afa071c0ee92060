// Routines: C++20 coroutines that span frames. `co_await NextFrame()`, `co_await Seconds(t)`
// (game time), `co_await EndOfFrame()`, `co_await otherRoutine`. A routine does nothing until it
// is started on a host (Component::StartCoroutine) or awaited: its first step then runs at once.
// An awaited routine runs its first step the moment the wait begins; the waiter resumes in the
// same step in which it ends. Routines are not restartable. An exception thrown in a step is
// logged and ends that routine only.
//
// GCC 12 destroys twice the temporaries made inside a co_await expression (a lambda turned into
// a std::function argument, say). Build an awaited routine into a local first:
//     Routine tween = Factory(args, [..](float v) {...});
//     co_await tween;
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/Recycler.h"
#include "engine/routines/CoroutineHeader.h"

namespace engine {

struct RoutineTask;

enum class WaitKind : uint8_t { None, NextFrame, Seconds, EndOfFrame, Child };

class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    // Ends a step without handing control on: whoever resumed the routine resumes its waiter.
    // (No symmetric transfer, which the web toolchain could only do with wasm tail calls.)
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double resumeAt = 0;      // game time, for Seconds
        uint64_t waitFrame = 0;   // frame in which the wait began
        RoutineTask* task = nullptr;
        coro::coroutine_handle<promise_type> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        // Routine frames come from recycled memory: starting one in play asks the heap for nothing.
        static void* operator new(std::size_t size) { return Recycler::Allocate(size); }
        static void operator delete(void* p, std::size_t size) noexcept { Recycler::Free(p, size); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }
    Handle GetHandle() const { return _handle; }
    Handle Release() { return std::exchange(_handle, {}); }

    // Waiting on another routine: it starts now and the waiter resumes when it has ended.
    struct ChildAwaiter;
    struct OwningChildAwaiter;
    ChildAwaiter operator co_await() & noexcept;
    // Awaiting a temporary: the awaiter keeps it alive for the length of the wait.
    OwningChildAwaiter operator co_await() && noexcept;

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

struct Routine::ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    // Runs the child's first step now; suspends the waiter only if the child is still running.
    bool await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
};
struct Routine::OwningChildAwaiter : Routine::ChildAwaiter {
    Routine owned;
};
inline Routine::ChildAwaiter Routine::operator co_await() & noexcept { return {{_handle}}; }
inline Routine::OwningChildAwaiter Routine::operator co_await() && noexcept {
    OwningChildAwaiter a;
    a.child = _handle;
    a.owned = std::move(*this);
    return a;
}

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0}; }
inline detail::WaitAwaiter Seconds(double seconds) { return {WaitKind::Seconds, seconds}; }
inline detail::WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0}; }

}  // namespace engine
