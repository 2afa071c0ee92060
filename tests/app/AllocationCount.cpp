#include "tests/app/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define WG_COUNTS_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WG_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef WG_COUNTS_ALLOCATIONS
#define WG_COUNTS_ALLOCATIONS 1
#endif

namespace {
std::atomic<long long> g_allocations{0};
}

namespace test_support {
bool CountsAllocations() { return WG_COUNTS_ALLOCATIONS != 0; }
long long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace test_support

#if WG_COUNTS_ALLOCATIONS
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
