// Recycled memory: what play makes and drops (objects, components, their child lists, liveness
// tokens, routine frames) comes back from the free lists, so a second round of the same work
// asks the heap for nothing; weak references still read null after their target is gone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "testsupport/Harness.h"
#include "engine/core/Recycler.h"

using namespace engine;

namespace {

struct Payload : Component {
    char bytes[200] = {};
};

Routine Wait(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
}

void MakeAndDropATree(Engine& e, std::vector<Ref<GameObject>>& refs) {
    GameObject* root = e.CreateGameObject("Group of tiles with a long name");
    for (int i = 0; i < 40; ++i) {
        GameObject* child = e.CreateGameObject("Tile", root);
        child->AddComponent<Payload>()->StartCoroutine(Wait(2));
        refs.emplace_back(child);
    }
    refs.emplace_back(root);
}

TEST(Recycler, ASecondRoundOfTheSameWorkTakesNoNewHeapBlocks) {
    Harness h;
    Engine& e = h.GetEngine();
    std::vector<Ref<GameObject>> refs;
    refs.reserve(64);
    const auto round = [&] {
        refs.clear();
        MakeAndDropATree(e, refs);
        h.Step(3);
        Destroy(refs.back().Get());
        h.Step();
        for (const auto& r : refs) EXPECT_FALSE(r) << "a destroyed object reads null";
    };
    round();
    const long long before = Recycler::HeapBlocks();
    for (int i = 0; i < 4; ++i) round();
    EXPECT_EQ(Recycler::HeapBlocks(), before);
}

TEST(Recycler, BlocksOfEverySizeKeepTheirContentsApartAndAligned) {
    std::vector<std::pair<unsigned char*, size_t>> blocks;
    for (size_t size : {1u, 16u, 17u, 100u, 1000u, 4096u, 16384u, 16385u, 100000u}) {
        for (int copy = 0; copy < 3; ++copy) {
            auto* p = static_cast<unsigned char*>(Recycler::Allocate(size));
            EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(std::max_align_t), 0u) << size;
            std::memset(p, static_cast<int>(size + static_cast<size_t>(copy)) & 0xFF, size);
            blocks.emplace_back(p, size);
        }
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        const auto [p, size] = blocks[i];
        const auto expected = static_cast<unsigned char>((size + i % 3) & 0xFF);
        for (size_t k = 0; k < size; ++k) ASSERT_EQ(p[k], expected) << "block " << i << " of " << size;
    }
    for (const auto& [p, size] : blocks) Recycler::Free(p, size);
}

// Long names are shared between objects made with the same name; every object still reads its
// own name, renaming one leaves the others alone, and short names are never mixed up.
TEST(Recycler, ObjectsMadeWithTheSameLongNameShareItAndStillReadTheirOwn) {
    Harness h;
    Engine& e = h.GetEngine();
    const std::string longName = "A panel with a name too long to keep in place";
    GameObject* first = e.CreateGameObject(longName);
    GameObject* second = e.CreateGameObject(std::string_view(longName));
    GameObject* other = e.CreateGameObject(longName + " as well");
    GameObject* shortOne = e.CreateGameObject("Tile");
    GameObject* shortTwo = e.CreateGameObject("Tilf");
    EXPECT_EQ(&first->Name(), &second->Name()) << "the second copy of a long name was not shared";
    EXPECT_EQ(second->Name(), longName);
    EXPECT_EQ(other->Name(), longName + " as well");
    EXPECT_EQ(shortOne->Name(), "Tile");
    EXPECT_EQ(shortTwo->Name(), "Tilf");
    second->SetName("Renamed");
    EXPECT_EQ(first->Name(), longName);
    EXPECT_EQ(e.CreateGameObject(longName)->Name(), longName);
}

}  // namespace
