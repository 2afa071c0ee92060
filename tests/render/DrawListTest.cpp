#include <gtest/gtest.h>

#include "engine/render/DrawList.h"

namespace engine {

// Reaches the scratch buffer so the test can see that steady frames reuse it.
struct DrawListAccess {
    static const std::vector<DrawCommand>& Scratch(const DrawList& list) { return list._scratch; }
};

namespace {

DrawCommand Cmd(int layer, int order, float tag) {
    DrawCommand c;
    c.layer = layer;
    c.order = order;
    c.cx = tag;  // submission index, to check stability
    return c;
}

TEST(DrawListSort, OrdersByLayerThenOrderAndKeepsSubmissionOrderOfTies) {
    DrawList list;
    const int keys[][2] = {{2, 0}, {0, 5}, {1, 1}, {0, 5}, {-3, 9}, {1, 0}, {0, 5}, {2, 0}, {1, 1}};
    float tag = 0;
    for (const auto& k : keys) list.Add(Cmd(k[0], k[1], tag++));
    list.Sort();
    const auto& c = list.Commands();
    ASSERT_EQ(c.size(), 9u);
    for (size_t i = 1; i < c.size(); ++i) {
        const bool ordered = c[i - 1].layer < c[i].layer ||
                             (c[i - 1].layer == c[i].layer && c[i - 1].order < c[i].order) ||
                             (c[i - 1].layer == c[i].layer && c[i - 1].order == c[i].order &&
                              c[i - 1].cx < c[i].cx);
        EXPECT_TRUE(ordered) << "at " << i;
    }
    EXPECT_EQ(c.front().layer, -3);
}

TEST(DrawListSort, LargeReversedListSortsStablyAndReusesScratch) {
    DrawList list;
    const auto fill = [&list] {
        list.Clear();
        // 1000 commands in 7 layers, descending, each layer with many equal keys.
        for (int i = 0; i < 1000; ++i) list.Add(Cmd(6 - i % 7, 0, static_cast<float>(i)));
        list.Sort();
    };
    fill();
    const DrawCommand* scratch = DrawListAccess::Scratch(list).data();
    fill();
    EXPECT_EQ(DrawListAccess::Scratch(list).data(), scratch);
    const auto& c = list.Commands();
    for (size_t i = 1; i < c.size(); ++i) {
        ASSERT_LE(c[i - 1].layer, c[i].layer);
        if (c[i - 1].layer == c[i].layer) {
            ASSERT_LT(c[i - 1].cx, c[i].cx);
        }
    }
}

}  // namespace
}  // namespace engine
