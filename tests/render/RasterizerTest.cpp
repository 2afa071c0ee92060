#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/render/Rasterizer.h"

namespace engine {
namespace {

using Rgba = std::array<int, 4>;

Rgba PixelAt(const Image& img, int x, int y) {
    const uint8_t* p = img.At(x, y);
    return {p[0], p[1], p[2], p[3]};
}

void ExpectNear(const Rgba& got, const Rgba& want, int tolerance, const char* what) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[static_cast<size_t>(i)], want[static_cast<size_t>(i)], tolerance)
            << what << " channel " << i;
    }
}

class RasterizerTest : public ::testing::Test {
protected:
    RasterizerTest() {
        list.screenWidth = 200;
        list.screenHeight = 200;
        list.background = Color{0, 0, 1, 1};
    }
    DrawCommand Shape(ShapeKind kind, float cx, float cy, float w, float h, float param = 0,
                      Color color = Color::Red()) {
        DrawCommand c;
        c.kind = kind;
        c.cx = cx;
        c.cy = cy;
        c.width = w;
        c.height = h;
        c.param = param;
        c.color = color;
        return c;
    }
    const Image& Render() {
        Rasterizer().Draw(list, image);
        return image;
    }
    DrawList list;
    Image image;
};

constexpr Rgba RED{255, 0, 0, 255};
constexpr Rgba BLUE{0, 0, 255, 255};

TEST_F(RasterizerTest, ShapesCoverTheirInsideAndLeaveTheirOutside) {
    struct Case {
        const char* name;
        DrawCommand cmd;
        int x, y;  // pixel to look at
        Rgba want;
    };
    const Case cases[] = {
        {"rounded rect centre", Shape(ShapeKind::RoundedRect, 100, 100, 100, 60, 20), 100, 100, RED},
        {"rounded rect straight edge inside", Shape(ShapeKind::RoundedRect, 100, 100, 100, 60, 20), 51, 100, RED},
        {"rounded rect corner outside", Shape(ShapeKind::RoundedRect, 100, 100, 100, 60, 20), 51, 71, BLUE},
        {"plain rect corner inside", Shape(ShapeKind::RoundedRect, 100, 100, 100, 60, 0), 51, 71, RED},
        {"background beyond the box", Shape(ShapeKind::RoundedRect, 100, 100, 100, 60, 20), 10, 10, BLUE},
        {"circle centre", Shape(ShapeKind::Circle, 100, 100, 80, 80), 100, 100, RED},
        {"circle box corner outside", Shape(ShapeKind::Circle, 100, 100, 80, 80), 63, 63, BLUE},
        {"ellipse near end of long axis", Shape(ShapeKind::Circle, 100, 100, 160, 40), 22, 100, RED},
        {"ellipse beside short axis", Shape(ShapeKind::Circle, 100, 100, 160, 40), 100, 123, BLUE},
        {"diamond centre", Shape(ShapeKind::Diamond, 100, 100, 100, 100), 100, 100, RED},
        {"diamond box corner outside", Shape(ShapeKind::Diamond, 100, 100, 100, 100), 60, 60, BLUE},
        {"diamond near its left tip", Shape(ShapeKind::Diamond, 100, 100, 100, 100), 55, 100, RED},
        {"ring band", Shape(ShapeKind::Ring, 100, 100, 100, 100, 10), 54, 100, RED},
        {"ring hole", Shape(ShapeKind::Ring, 100, 100, 100, 100, 10), 100, 100, BLUE},
        {"ring thicker than its radius is a disc", Shape(ShapeKind::Ring, 100, 100, 100, 100, 80), 100, 100, RED},
    };
    for (const Case& c : cases) {
        list.Clear();
        list.Add(c.cmd);
        ExpectNear(PixelAt(Render(), c.x, c.y), c.want, 0, c.name);
    }
}

TEST_F(RasterizerTest, RotationTurnsTheShapeClockwise) {
    // A bar 120 wide and 20 tall, turned a quarter clockwise, stands upright.
    DrawCommand bar = Shape(ShapeKind::RoundedRect, 100, 100, 120, 20);
    bar.rotation = PI / 2;
    list.Add(bar);
    Render();
    ExpectNear(PixelAt(image, 100, 50), RED, 0, "upright bar top");
    ExpectNear(PixelAt(image, 50, 100), BLUE, 0, "where the unrotated bar would end");

    // A square turned 45 degrees is a diamond: its box corner is empty, its tip reaches out.
    list.Clear();
    DrawCommand square = Shape(ShapeKind::RoundedRect, 100, 100, 60, 60);
    square.rotation = PI / 4;
    list.Add(square);
    Render();
    ExpectNear(PixelAt(image, 72, 72), BLUE, 0, "turned square's old corner");
    ExpectNear(PixelAt(image, 60, 100), RED, 0, "turned square's tip");
}

TEST_F(RasterizerTest, EdgesAreSoftOverAboutOnePixel) {
    // The left edge of a rect at x = 50.5 cuts pixel 50 in half.
    list.Add(Shape(ShapeKind::RoundedRect, 100.5f, 100, 100, 100));
    Render();
    ExpectNear(PixelAt(image, 49, 100), BLUE, 0, "fully outside");
    ExpectNear(PixelAt(image, 50, 100), {128, 0, 128, 255}, 2, "half covered");
    ExpectNear(PixelAt(image, 51, 100), RED, 0, "fully inside");
}

TEST_F(RasterizerTest, TranslucentColoursBlendSourceOver) {
    list.Add(Shape(ShapeKind::RoundedRect, 100, 100, 100, 100, 0, Color{1, 0, 0, 0.5f}));
    Render();
    ExpectNear(PixelAt(image, 100, 100), {128, 0, 127, 255}, 1, "half red over blue");

    // Over a transparent background the colour keeps its own value; only alpha drops.
    list.background = Color::Clear();
    Render();
    ExpectNear(PixelAt(image, 100, 100), {255, 0, 0, 128}, 1, "half red over nothing");

    // Two half-transparent layers over nothing make three quarters, still pure red.
    list.Add(Shape(ShapeKind::RoundedRect, 100, 100, 100, 100, 0, Color{1, 0, 0, 0.5f}));
    Render();
    ExpectNear(PixelAt(image, 100, 100), {255, 0, 0, 191}, 1, "two halves over nothing");
}

TEST_F(RasterizerTest, LaterCommandsDrawOverEarlierOnes) {
    list.Add(Shape(ShapeKind::RoundedRect, 100, 100, 100, 100));
    list.Add(Shape(ShapeKind::Circle, 100, 100, 40, 40, 0, Color::White()));
    Render();
    ExpectNear(PixelAt(image, 100, 100), {255, 255, 255, 255}, 0, "circle on top");
    ExpectNear(PixelAt(image, 60, 60), RED, 0, "rect around it");
}

TEST_F(RasterizerTest, GlyphQuadsSampleTheirPageTinted) {
    // A 4x4 page: a fully covered 2x2 block inside a transparent border.
    std::vector<AlphaPage> pages(1);
    pages[0].width = pages[0].height = 4;
    pages[0].texels = {0, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 0, 0, 0};
    list.pages = &pages;
    DrawCommand g;
    g.kind = ShapeKind::Glyph;
    g.cx = 100;
    g.cy = 100;
    g.width = g.height = 40;  // 10 pixels a texel
    g.u0 = g.v0 = 0;
    g.u1 = g.v1 = 4;
    g.color = Color{0, 1, 0, 1};
    list.Add(g);
    Render();
    ExpectNear(PixelAt(image, 100, 100), {0, 255, 0, 255}, 0, "covered centre, tinted");
    ExpectNear(PixelAt(image, 82, 82), BLUE, 0, "transparent border");

    // A command naming a page that does not exist, or texels beyond its page, draws nothing.
    list.Clear();
    g.page = 3;
    list.Add(g);
    g.page = 0;
    g.u1 = 9;
    list.Add(g);
    Render();
    ExpectNear(PixelAt(image, 100, 100), BLUE, 0, "bad glyph commands");
}

TEST_F(RasterizerTest, BadCommandsAndOffscreenShapesAreSkippedSafely) {
    list.Add(Shape(ShapeKind::Circle, NAN, 100, 50, 50));
    list.Add(Shape(ShapeKind::Circle, 100, 100, INFINITY, 50));
    list.Add(Shape(ShapeKind::RoundedRect, 100, 100, -10, 50));
    list.Add(Shape(ShapeKind::RoundedRect, -5000, 100, 100, 100));
    list.Add(Shape(ShapeKind::RoundedRect, 100, 100, 1e30f, 1e30f, 1e30f));  // covers everything
    Render();
    ExpectNear(PixelAt(image, 0, 0), RED, 0, "huge rect");
    ExpectNear(PixelAt(image, 199, 199), RED, 0, "huge rect");
}

TEST(RasterizerThreads, ManyThreadsDrawTheSamePictureAsOne) {
    // Large enough to be split into bands, with shapes straddling band edges and overlapping.
    DrawList list;
    list.screenWidth = 600;
    list.screenHeight = 500;
    for (int i = 0; i < 40; ++i) {
        DrawCommand c;
        c.kind = static_cast<ShapeKind>(i % 4);
        c.cx = static_cast<float>(37 * i % 600);
        c.cy = static_cast<float>(53 * i % 500);
        c.width = 90.0f + static_cast<float>(i);
        c.height = 70.0f + static_cast<float>(2 * i);
        c.param = 12.0f;
        c.rotation = 0.1f * static_cast<float>(i);
        c.color = Color{0.1f * static_cast<float>(i % 10), 0.5f, 1.0f - 0.02f * static_cast<float>(i), 0.7f};
        list.Add(c);
    }
    Image one, many;
    Rasterizer(1).Draw(list, one);
    Rasterizer threaded(4);
    threaded.Draw(list, many);
    EXPECT_TRUE(one.rgba == many.rgba);
    threaded.Draw(list, many);  // the workers run a second frame too
    EXPECT_TRUE(one.rgba == many.rgba);
}

}  // namespace
}  // namespace engine
