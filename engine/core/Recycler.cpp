#include "engine/core/Recycler.h"

#include <cstdlib>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool PASS_THROUGH = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool PASS_THROUGH = true;
#else
constexpr bool PASS_THROUGH = false;
#endif
#else
constexpr bool PASS_THROUGH = false;
#endif

constexpr std::size_t GRAIN = 16;  // every block keeps the alignment operator new promises
constexpr std::size_t CLASSES = Recycler::MAX_BLOCK / GRAIN;
constexpr std::size_t CHUNK_BYTES = 16 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Never destroyed: objects freed during static teardown still find it.
struct State {
    FreeBlock* free[CLASSES] = {};
    long long heapBlocks = 0;
};
State& S() {
    static State* state = new State;
    return *state;
}

std::size_t ClassOf(std::size_t size) { return (size + GRAIN - 1) / GRAIN - 1; }

// Carves a fresh chunk into blocks of one class; the chunk stays reachable through the list.
void Refill(State& s, std::size_t cls) {
    const std::size_t block = (cls + 1) * GRAIN;
    const std::size_t count = CHUNK_BYTES / block < 4 ? 4 : CHUNK_BYTES / block;
    auto* chunk = static_cast<unsigned char*>(std::malloc(block * count));
    if (!chunk) throw std::bad_alloc();
    ++s.heapBlocks;
    for (std::size_t i = count; i-- > 0;) {
        auto* b = reinterpret_cast<FreeBlock*>(chunk + i * block);
        b->next = s.free[cls];
        s.free[cls] = b;
    }
}

}  // namespace

void* Recycler::Allocate(std::size_t size) {
    if (PASS_THROUGH || size == 0 || size > MAX_BLOCK) {
        if (!PASS_THROUGH) ++S().heapBlocks;
        return ::operator new(size);
    }
    State& s = S();
    const std::size_t cls = ClassOf(size);
    if (!s.free[cls]) Refill(s, cls);
    FreeBlock* b = s.free[cls];
    s.free[cls] = b->next;
    return b;
}

void Recycler::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (PASS_THROUGH || size == 0 || size > MAX_BLOCK) {
        ::operator delete(block);
        return;
    }
    State& s = S();
    const std::size_t cls = ClassOf(size);
    auto* b = static_cast<FreeBlock*>(block);
    b->next = s.free[cls];
    s.free[cls] = b;
}

long long Recycler::HeapBlocks() { return S().heapBlocks; }

}  // namespace engine
