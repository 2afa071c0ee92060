/*
 * Checks how sprites placed in world units become draw commands in screen pixels. The tests attach
 * sprites through AddRenderer, run one frame with Step and then read the engine's last draw list,
 * so Step has to come before the list is read. World y grows upwards and command y downwards,
 * which is why expected centres are flipped. The final test builds sprites alone and needs no
 * engine.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Scene2dFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontSet.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::scene2d_test {
namespace {

SpriteRenderer* AddRenderer(GameObject* go, SpritePtr sprite) {
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    return r;
}

TEST_F(Scene2d, ShapeBecomesOneCommandInScreenPixels) {
    // Camera centre (3, 10) is pixel (500, 1000); one unit is 200 pixels.
    GameObject* go = Object("Tile", {4, 11, 0});
    go->GetTransform().SetLocalScale({2, 1, 1});
    go->GetTransform().SetLocalAngle(90);
    // The last argument is the corner radius in units. With scales 2 and 1 the smaller one
    // applies, so the command's param is 0.1 × 1 × 200 = 20 pixels.
    auto* r = AddRenderer(go, Sprite::Shape(ShapeKind::RoundedRect, {1, 0.5f}, 0.1f));
    r->SetColor(Color{0, 1, 0, 0.5f});
    r->SetSortingLayer(2);
    r->SetSortingOrder(7);
    h.Step();

    const auto& cmds = e.LastDrawList().Commands();
    ASSERT_EQ(cmds.size(), 1u);
    const DrawCommand& c = cmds[0];
    EXPECT_EQ(c.kind, ShapeKind::RoundedRect);
    EXPECT_NEAR(c.cx, 700, 1e-2);
    EXPECT_NEAR(c.cy, 2000 - 1200, 1e-2) << "draw lists count from the top";
    EXPECT_NEAR(c.width, 400, 1e-2) << "1 unit × scale 2 × 200 px";
    EXPECT_NEAR(c.height, 100, 1e-2);
    EXPECT_NEAR(c.rotation, -PI / 2, 1e-4) << "counter-clockwise in the world is anticlockwise on screen";
    EXPECT_NEAR(c.param, 20, 1e-2) << "0.1 unit corners at the smaller of the two scales";
    EXPECT_EQ(c.color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(c.layer, 2);
    EXPECT_EQ(c.order, 7);

    // The quarter turn makes the 2 by 0.5 box 0.5 by 2. Around the centre (4, 11) its lower-left
    // corner is (4 - 0.25, 11 - 1) = (3.75, 10).
    const Rect b = r->Bounds();  // turned: 0.5 wide, 2 high
    EXPECT_NEAR(b.x, 3.75f, 1e-4);
    EXPECT_NEAR(b.y, 10, 1e-4);
    EXPECT_NEAR(b.width, 0.5f, 1e-4);
    EXPECT_NEAR(b.height, 2, 1e-4);
}

TEST_F(Scene2d, RendererDrawsNothingWithoutASpriteOrOutOfView) {
    AddRenderer(Object("Empty", {3, 10, 0}), nullptr);
    AddRenderer(Object("Behind", {3, 10, -20}), Sprite::Shape(ShapeKind::Circle, {1, 1}));
    // The view spans x 0.5 to 5.5 and y 5 to 15. With a radius of 0.5 this circle starts at y
    // 15.1, and the next one ends at x 0.4.
    AddRenderer(Object("Above", {3, 15.6f, 0}), Sprite::Shape(ShapeKind::Circle, {1, 1}));
    AddRenderer(Object("Left", {-0.1f, 10, 0}), Sprite::Shape(ShapeKind::Circle, {1, 1}));
    // The centre is off screen at pixel 500 + 2.9 × 200 = 1080, but the left edge at x 5.4 is
    // still inside 5.5, so culling has to go by the extent, not the centre.
    AddRenderer(Object("EdgeOverlap", {5.9f, 10, 0}), Sprite::Shape(ShapeKind::Circle, {1, 1}));
    h.Step();
    const auto& cmds = e.LastDrawList().Commands();
    ASSERT_EQ(cmds.size(), 1u) << "only the one that reaches into the screen";
    EXPECT_NEAR(cmds[0].cx, 1080, 1e-2);
}

TEST(SpriteRendererNoCamera, DrawsNothing) {
    Harness h;
    h.GetEngine().CreateGameObject("Tile")->AddComponent<SpriteRenderer>()->SetSprite(
        Sprite::Shape(ShapeKind::Diamond, {1, 1}));
    h.Step();
    EXPECT_TRUE(h.GetEngine().LastDrawList().Commands().empty());
}

TEST_F(Scene2d, GlyphSpriteIsCentredAndSizedFromTheFont) {
    if (!e.Atlas()) GTEST_SKIP() << "fonts not available";
    const SpritePtr a = Sprite::Glyph(FONT_GAME, 'A', 1.0f);
    // The ink box of a capital: narrower than its em, roughly its cap height tall.
    EXPECT_GT(a->Size().x, 0.3f);
    EXPECT_LT(a->Size().x, 1.0f);
    EXPECT_GT(a->Size().y, 0.5f);
    EXPECT_LT(a->Size().y, 1.0f);

    AddRenderer(Object("Letter", {3, 10, 0}), a);
    h.Step();
    const auto& cmds = e.LastDrawList().Commands();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].kind, ShapeKind::Glyph);
    EXPECT_NEAR(cmds[0].cx, 500, 1e-2);
    EXPECT_NEAR(cmds[0].cy, 1000, 1e-2);
    // The quad is the ink box at 200 px per unit plus the atlas's clear border.
    EXPECT_NEAR(cmds[0].height, a->Size().y * 200, 8);
    EXPECT_GT(cmds[0].u1, cmds[0].u0);
}

TEST(SpriteShape, RefusesGlyphKindAndNegativeSizes) {
    EXPECT_THROW(Sprite::Shape(ShapeKind::Glyph, {1, 1}), InvalidOperationError);
    EXPECT_THROW(Sprite::Shape(ShapeKind::Circle, {-1, 1}), OutOfRangeError);
    // The third argument is kept by kind: for a ring it is the thickness, and the corner radius
    // stays 0. Extents are half the size.
    const SpritePtr ring = Sprite::Shape(ShapeKind::Ring, {2, 1}, 0.25f);
    EXPECT_EQ(ring->RingThickness(), 0.25f);
    EXPECT_EQ(ring->CornerRadius(), 0.0f);
    EXPECT_EQ(ring->Extents(), (Vector2{1, 0.5f}));
}

}  // namespace
}  // namespace engine::scene2d_test
