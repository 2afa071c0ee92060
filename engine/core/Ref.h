// Weak references to engine objects: a Ref reads as null once its target is destroyed.
// Objects share a small liveness token with every Ref to them; nothing is ever kept alive.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Recycler.h"

namespace engine {

namespace detail {
struct Liveness {
    bool alive = true;
};
}  // namespace detail

// Base of GameObject and Component: owns the liveness token.
class Object {
public:
    Object() : _liveness(std::allocate_shared<detail::Liveness>(RecyclingAllocator<detail::Liveness>{})) {}
    virtual ~Object() { _liveness->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    // Objects and components come and go all through play; their memory is recycled.
    static void* operator new(std::size_t size) { return Recycler::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { Recycler::Free(p, size); }
    // False from the moment destruction begins (Destroy marks at end of frame, DestroyImmediate at once).
    bool IsAlive() const { return _liveness->alive && !_destroying; }
    const std::shared_ptr<detail::Liveness>& Liveness() const { return _liveness; }

protected:
    void MarkDestroying() { _destroying = true; }
    bool _destroying = false;

private:
    std::shared_ptr<detail::Liveness> _liveness;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _liveness = target->Liveness();
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _liveness && _liveness->alive && _target && _target->IsAlive() ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { _target = nullptr; _liveness.reset(); }

private:
    T* _target = nullptr;
    std::shared_ptr<detail::Liveness> _liveness;
};

template <class T>
bool IsLive(const T* object) {
    return object && object->IsAlive();
}

}  // namespace engine
