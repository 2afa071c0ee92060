// Recycled memory for what play makes and drops all the time (objects, components, liveness
// tokens, routine frames): freed blocks go on a free list per size class and the next request
// of that size takes one back, so steady play asks the heap for nothing new. Blocks are never
// handed back to the heap. Main thread only. Requests above MAX_BLOCK go to the heap directly.
// Sanitizer builds pass every request through to the heap so that use-after-free stays visible.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace engine {

class Recycler {
public:
    static constexpr std::size_t MAX_BLOCK = 16384;

    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;

    // Blocks taken from the heap so far (for benchmarks and tests).
    static long long HeapBlocks();
};

// A standard allocator over the recycler, for std::allocate_shared and containers.
template <class T>
struct RecyclingAllocator {
    using value_type = T;
    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(Recycler::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { Recycler::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept { return true; }
};

// A vector whose storage comes from the recycler: for the lists that objects made and dropped in
// play carry, and for short-lived scratch lists.
template <class T>
using RecycledVector = std::vector<T, RecyclingAllocator<T>>;

}  // namespace engine
