// A callable holder like std::function, for callbacks that play makes and drops all the time
// (tweens, waits, panel show and hide). Its target lives in a buffer of its own when it fits
// (INLINE bytes: a few weak references and values) and in recycled memory otherwise, so making,
// copying and dropping one asks the heap for nothing once play has warmed up. A null function
// pointer or an empty std::function makes an empty one. Main thread only, like the recycler.
// Copyable targets only; no target() access or allocator support.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/Recycler.h"

namespace engine {

template <class Signature>
class Function;

namespace detail {
template <class T>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};
template <class S>
struct IsStdFunction<Function<S>> : std::true_type {};
}  // namespace detail

namespace detail {
// What a target type needs besides its call: copying, moving and dropping it. One table per
// target type, whatever the signature.
struct FunctionOps {
    void* (*copy)(const void* target, void* buffer);
    void* (*move)(void* target, void* buffer) noexcept;  // the source is left to drop
    void (*destroy)(void* target) noexcept;
};

// A function's storage without its signature: copying, moving and dropping are the same code for
// every Function, and an event's handler list keeps its handlers as this.
class FunctionStorage {
public:
    static constexpr std::size_t INLINE = 48;

    FunctionStorage() noexcept = default;
    FunctionStorage(const FunctionStorage& other) {
        if (other._ops) {
            _target = other._ops->copy(other._target, _buffer);
            _ops = other._ops;
        }
    }
    FunctionStorage(FunctionStorage&& other) noexcept { Take(other); }
    FunctionStorage& operator=(const FunctionStorage& other) {
        if (this != &other) {
            FunctionStorage copy(other);
            Reset();
            Take(copy);
        }
        return *this;
    }
    FunctionStorage& operator=(FunctionStorage&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    ~FunctionStorage() { Reset(); }

    explicit operator bool() const noexcept { return _ops != nullptr; }
    // For Function::Call, which knows the signature.
    void* Target() const noexcept { return _target; }
    const FunctionOps* Table() const noexcept { return _ops; }

protected:
    // The table of every target that is plain bytes held in place (captured pointers and values):
    // one copy of these serves them all.
    static void* CopyBytes(const void* target, void* buffer) {
        std::memcpy(buffer, target, INLINE);
        return buffer;
    }
    static void* MoveBytes(void* target, void* buffer) noexcept {
        std::memcpy(buffer, target, INLINE);
        return buffer;
    }
    static void DropNothing(void*) noexcept {}

    // Moves `other`'s target into this empty storage and leaves `other` empty.
    void Take(FunctionStorage& other) noexcept {
        if (!other._ops) return;
        _target = other._ops->move(other._target, _buffer);
        _ops = other._ops;
        other._ops = nullptr;
        other._target = nullptr;
    }
    void Reset() noexcept {
        if (!_ops) return;
        _ops->destroy(_target);
        _ops = nullptr;
        _target = nullptr;
    }

    alignas(std::max_align_t) unsigned char _buffer[INLINE];
    void* _target = nullptr;
    const FunctionOps* _ops = nullptr;
};
}  // namespace detail

template <class R, class... Args>
class Function<R(Args...)> : public detail::FunctionStorage {
public:
    Function() noexcept = default;
    Function(std::nullptr_t) noexcept {}

    template <class F, class T = std::decay_t<F>>
        requires(!std::is_same_v<T, Function> && std::is_copy_constructible_v<T> &&
                 std::is_invocable_r_v<R, T&, Args...>)
    Function(F&& f) {
        // A function named directly (not through a pointer) is never null.
        if constexpr (!std::is_function_v<std::remove_reference_t<F>> &&
                      (std::is_pointer_v<T> || std::is_member_pointer_v<T> || detail::IsStdFunction<T>::value)) {
            if (!f) return;
        }
        if constexpr (Inline<T>()) {
            _target = ::new (static_cast<void*>(_buffer)) T(std::forward<F>(f));
        } else {
            void* block = Recycler::Allocate(sizeof(T));
            try {
                _target = ::new (block) T(std::forward<F>(f));
            } catch (...) {
                Recycler::Free(block, sizeof(T));
                throw;
            }
        }
        _ops = &OPS<T>;
    }

    Function& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }

    friend bool operator==(const Function& f, std::nullptr_t) noexcept { return !f; }

    R operator()(Args... args) const { return Call(*this, std::forward<Args>(args)...); }
    // Calls what `storage` holds, which a Function of this signature made.
    static R Call(const detail::FunctionStorage& storage, Args... args) {
        if (!storage) throw std::bad_function_call();
        return static_cast<const Ops*>(storage.Table())->call(storage.Target(), std::forward<Args>(args)...);
    }

private:
    struct Ops : detail::FunctionOps {
        R (*call)(void* target, Args&&... args);
    };

    template <class T>
    static constexpr bool Inline() {
        return sizeof(T) <= INLINE && alignof(T) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<T>;
    }

    template <class T>
    static constexpr bool Plain() {
        return Inline<T>() && std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>;
    }

    template <class T>
    static void* CopyOf(const void* target, void* buffer) {
        const T& from = *static_cast<const T*>(target);
        if constexpr (Inline<T>()) {
            return ::new (buffer) T(from);
        } else {
            void* block = Recycler::Allocate(sizeof(T));
            try {
                return ::new (block) T(from);
            } catch (...) {
                Recycler::Free(block, sizeof(T));
                throw;
            }
        }
    }
    template <class T>
    static void* MoveOf(void* target, void* buffer) noexcept {
        if constexpr (Inline<T>()) {
            T* moved = ::new (buffer) T(std::move(*static_cast<T*>(target)));
            static_cast<T*>(target)->~T();
            return moved;
        } else {
            (void)buffer;
            return target;  // the block changes hands
        }
    }
    template <class T>
    static void DestroyOf(void* target) noexcept {
        static_cast<T*>(target)->~T();
        if constexpr (!Inline<T>()) Recycler::Free(target, sizeof(T));
    }
    template <class T>
    static R CallOf(void* target, Args&&... args) {
        return std::invoke(*static_cast<T*>(target), std::forward<Args>(args)...);
    }
    template <class T>
    static constexpr detail::FunctionOps TableOf() {
        if constexpr (Plain<T>()) return {&CopyBytes, &MoveBytes, &DropNothing};
        else return {&CopyOf<T>, &MoveOf<T>, &DestroyOf<T>};
    }

    template <class T>
    static constexpr Ops OPS = {TableOf<T>(), &CallOf<T>};
};

}  // namespace engine
