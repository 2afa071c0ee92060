/*
 * Replaces the global allocation operators with malloc-backed ones that bump an atomic counter
 * and, while tracing is on, pass each call to a recorder. The recorder groups identical call
 * stacks in a fixed table, which an exit handler sorts and prints. That handler is registered by
 * the first TraceAllocations call, so nothing is recorded before it.
 */
#include "testsupport/AllocationCounter.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// A fixed table, so recording a stack never allocates itself.
constexpr int DEPTH = 48;
constexpr int STACKS = 4096;
// Only the first `depth` frames are compared; deeper stacks are cut at DEPTH, so those sharing
// their innermost 48 frames merge.
struct Stack {
    void* frames[DEPTH];
    int depth;
    long long count;
};
Stack g_stacks[STACKS];
int g_stackCount = 0;
bool g_tracing = false;
// Set while Record runs, so an allocation made by backtrace itself returns early instead of
// recursing.
bool g_inTrace = false;

void PrintStacks() {
    std::sort(g_stacks, g_stacks + g_stackCount, [](const Stack& a, const Stack& b) { return a.count > b.count; });
    for (int s = 0; s < g_stackCount; ++s) {
        std::fprintf(stderr, "== %lld allocations\n", g_stacks[s].count);
        // Frames 0 and 1 are normally Record and operator new, the same for every stack.
        for (int f = 2; f < g_stacks[s].depth; ++f) {
            Dl_info info{};
            void* at = g_stacks[s].frames[f];
            if (dladdr(at, &info) && info.dli_fname) {
                // One byte back: the return address may already belong to the next line.
                const auto offset = static_cast<char*>(at) - static_cast<char*>(info.dli_fbase) - 1;
                std::fprintf(stderr, "  %s 0x%tx\n", info.dli_fname, offset);
            }
        }
    }
}

[[maybe_unused]] void Record() {  // unused where sanitizers keep their own operator new
    if (g_inTrace) return;
    g_inTrace = true;
    Stack probe{};
    probe.depth = backtrace(probe.frames, DEPTH);
    int s = 0;
    while (s < g_stackCount && (g_stacks[s].depth != probe.depth ||
                                std::memcmp(g_stacks[s].frames, probe.frames, sizeof(void*) * static_cast<size_t>(probe.depth))))
        ++s;
    // A new stack enters with count 0 and becomes 1 below; once the table is full, unknown stacks
    // are dropped while known ones keep counting.
    if (s == g_stackCount && g_stackCount < STACKS) g_stacks[g_stackCount++] = probe;
    if (s < g_stackCount) ++g_stacks[s].count;
    g_inTrace = false;
}
}  // namespace

namespace test_support {
bool CountsAllocations() { return WG_COUNTS_ALLOCATIONS != 0; }
long long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

void TraceAllocations(bool on) {
    // Evaluated once, on the first call, so later changes to the environment have no effect.
    static const bool wanted = [] {
        if (!std::getenv("WG_TRACE_ALLOCATIONS")) return false;
        void* warm[2];
        backtrace(warm, 2);  // loads the unwinder before anything is recorded
        std::atexit(PrintStacks);
        return true;
    }();
    g_tracing = wanted && on;
}
}  // namespace test_support

#if WG_COUNTS_ALLOCATIONS
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_tracing) Record();
    // malloc(0) may return null, which would be mistaken for failure here, so zero bytes become
    // one.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
