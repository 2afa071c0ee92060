/*
 * Draws a small scene through the whole path from components to pixels and samples the picture.
 * Tiles with child letters, coins and a particle burst are built in the fixture's world, the
 * harness steps, and the draw list of the last frame is rasterized into an image. Pixels are then
 * looked up by world position through the camera, so the checks also depend on its mapping and on
 * the flip of y.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Scene2dFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontSet.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Png.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::scene2d_test {
namespace {

// Tiles with letters, coins and a burst, rasterized. Set WG_SCENE2D_PNG to a path to look at it.
TEST_F(Scene2d, TilesCoinsAndBurstRasterize) {
    // The letters need glyphs from the atlas, so without it the test is skipped and not failed.
    if (!e.Atlas()) GTEST_SKIP() << "fonts not available";
    camera->SetBackgroundColor(Color{0.1f, 0.1f, 0.15f, 1});
    const SpritePtr tile = Sprite::Shape(ShapeKind::RoundedRect, {1.4f, 1.4f}, 0.25f);
    const SpritePtr coin = Sprite::Shape(ShapeKind::Diamond, {0.5f, 0.7f});
    const Color colours[] = {{0.95f, 0.45f, 0.35f, 1}, {0.35f, 0.7f, 0.95f, 1}, {0.5f, 0.85f, 0.45f, 1}};
    const char letters[] = {'W', 'O', 'R'};
    for (int i = 0; i < 3; ++i) {
        GameObject* t = Object("Tile", {1.2f + 1.8f * static_cast<float>(i), 12, 0});
        // Angles are -8, 0 and 8 degrees. The middle tile, the one sampled below, stays upright so
        // its pixels are easy to place.
        t->GetTransform().SetLocalAngle(static_cast<float>(i - 1) * 8.0f);
        auto* r = t->AddComponent<SpriteRenderer>();
        r->SetSprite(tile);
        r->SetColor(colours[i]);
        GameObject* g = e.CreateGameObject("Letter", t);
        g->GetTransform().SetLocalPosition({0, 0, 0});
        auto* gr = g->AddComponent<SpriteRenderer>();
        gr->SetSprite(Sprite::Glyph(FONT_GAME, static_cast<uint32_t>(letters[i]), 1.0f));
        // Puts the letter above its tile, which shares its position.
        gr->SetSortingOrder(1);
    }
    for (int i = 0; i < 4; ++i) {
        auto* r = Object("Coin", {1.5f + 1.0f * static_cast<float>(i), 9, 0})->AddComponent<SpriteRenderer>();
        r->SetSprite(coin);
        r->SetColor(Color{1, 0.8f, 0.2f, 1});
    }
    // Settings go in before the effect starts, so the burst already uses them.
    e.BeginBatch();
    auto* burst = Object("Burst", {3, 7, 0})->AddComponent<ParticleSystem>();
    burst->Main().startColor = Color{0.95f, 0.45f, 0.35f, 1};
    burst->Main().startSpeed = {1, 3};
    burst->Main().startSize = {0.1f, 0.25f};
    burst->Main().startLifetime = 1.0f;
    burst->Main().gravityModifier = 4;
    burst->Emission().burstCount = 40;
    e.EndBatch();
    // That is 0.2 s, well within the particles' life of 1 s. At a speed of at most 3 they get
    // about 0.6 units from y = 7 before gravity, which pulls down, so they stay clear of the
    // sampled points at 9 and above.
    h.Step(10);

    Rasterizer raster(1);
    Image img;
    raster.Draw(e.LastDrawList(), img);
    // Without the variable nothing is written; with it, a failed write fails the test and shows
    // the error text.
    if (const char* path = std::getenv("WG_SCENE2D_PNG")) {
        std::string error;
        EXPECT_TRUE(WritePng(path, img, error)) << error;
    }
    // The middle tile's corner area is blue; its centre carries the white letter O's ring, not
    // its hole; the background far from everything is the camera's colour.
    const auto px = [&](float wx, float wy) {
        const Vector3 s = camera->WorldToScreenPoint({wx, wy, 0});
        // Image rows count from the top. World (3, 12) is screen (500, 1400) and so pixel (500,
        // 600).
        return img.At(static_cast<int>(s.x), static_cast<int>(2000 - s.y));
    };
    // Half a unit right of and above the tile's centre: inside its half-width of 0.7 but beside
    // the letter. The colour's 0.95 and 0.35 become about 242 and 89, which the limits leave room
    // for.
    const uint8_t* blue = px(3.0f + 0.5f, 12.5f);
    EXPECT_GT(blue[2], 200);
    EXPECT_LT(blue[0], 120);
    const uint8_t* hole = px(3.0f, 12.0f);
    EXPECT_GT(hole[2], 200) << "the O's hole shows the tile";
    EXPECT_LT(hole[0], 120);
    int whiteAcross = 0;  // the O's two strokes on a line through its middle
    // A step of 0.005 units is one pixel at 200 pixels per unit, so the count is the width in
    // pixels of white on this line.
    for (float x = 2.4f; x < 3.6f; x += 0.005f)
        if (const uint8_t* p = px(x, 12.0f); p[0] > 230 && p[1] > 230) ++whiteAcross;
    EXPECT_GT(whiteAcross, 10);
    // The centre of the first coin, whose green of 0.8 becomes 204.
    const uint8_t* coinPx = px(1.5f, 9.0f);
    EXPECT_GT(coinPx[0], 230);
    EXPECT_GT(coinPx[1], 170);
    const uint8_t* bg = px(5.3f, 14.8f);
    // The background's 0.1 and 0.15 times 255 are 25.5 and 38.25; the margin of 2 allows for
    // rounding.
    EXPECT_NEAR(bg[0], 26, 2);
    EXPECT_NEAR(bg[2], 38, 2);
}

}  // namespace
}  // namespace engine::scene2d_test
