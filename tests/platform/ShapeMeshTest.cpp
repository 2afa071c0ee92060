#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/mesh/ShapeMesh.h"

namespace platform {
namespace {

using engine::DrawCommand;
using engine::ShapeKind;

constexpr float W = 400, H = 400;

DrawCommand Shape(ShapeKind kind, float w, float h, float param = 0, float rotation = 0) {
    DrawCommand c;
    c.kind = kind;
    c.cx = 200;
    c.cy = 200;
    c.width = w;
    c.height = h;
    c.param = param;
    c.rotation = rotation;
    c.color = {1, 0.5f, 0.25f, 1};
    return c;
}

// The alpha the mesh paints at a point: the interpolated vertex alpha of the topmost triangle
// holding it (0 where none does), as a GPU would before blending.
float AlphaAt(const ShapeMesh& mesh, float x, float y) {
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    float best = 0;
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        const MeshVertex& a = v[static_cast<size_t>(idx[t])];
        const MeshVertex& b = v[static_cast<size_t>(idx[t + 1])];
        const MeshVertex& c = v[static_cast<size_t>(idx[t + 2])];
        const float d = (b.position.y - c.position.y) * (a.position.x - c.position.x) +
                        (c.position.x - b.position.x) * (a.position.y - c.position.y);
        if (std::fabs(d) < 1e-9f) continue;
        const float l1 = ((b.position.y - c.position.y) * (x - c.position.x) + (c.position.x - b.position.x) * (y - c.position.y)) / d;
        const float l2 = ((c.position.y - a.position.y) * (x - c.position.x) + (a.position.x - c.position.x) * (y - c.position.y)) / d;
        const float l3 = 1 - l1 - l2;
        if (l1 < -1e-4f || l2 < -1e-4f || l3 < -1e-4f) continue;
        best = std::max(best, (l1 * a.a + l2 * b.a + l3 * c.a) / 255.0f);
    }
    return best;
}

// Points given relative to the shape's centre, before its rotation.
struct Probe {
    float x, y;
    bool painted;
};

struct Case {
    std::string name;
    DrawCommand command;
    std::vector<Probe> probes;
};

TEST(ShapeMesh, PaintsInsideEachShapeAndNothingBeyondItsFringe) {
    const float quarter = engine::PI * 0.25f;
    const std::vector<Case> cases = {
        {"plain rectangle", Shape(ShapeKind::RoundedRect, 200, 100),
         {{0, 0, true}, {98, 48, true}, {-98, -48, true}, {102, 0, false}, {0, 52, false}}},
        // The corner's arc leaves the box's very corner empty.
        {"rounded rectangle", Shape(ShapeKind::RoundedRect, 200, 100, 30),
         {{0, 0, true}, {98, 0, true}, {80, 40, true}, {98, 48, false}, {-98, -48, false}}},
        {"pill", Shape(ShapeKind::RoundedRect, 200, 60, 100),
         {{0, 0, true}, {98, 0, true}, {0, 28, true}, {97, 25, false}, {0, 32, false}}},
        {"circle", Shape(ShapeKind::Circle, 100, 100),
         {{0, 0, true}, {48, 0, true}, {0, -48, true}, {33, 33, true}, {37, 37, false}, {52, 0, false}}},
        {"diamond", Shape(ShapeKind::Diamond, 100, 100),
         {{0, 0, true}, {48, 0, true}, {0, 48, true}, {30, 30, false}, {52, 0, false}}},
        {"ring", Shape(ShapeKind::Ring, 100, 100, 10),
         {{0, 0, false}, {30, 0, false}, {45, 0, true}, {0, -45, true}, {52, 0, false}}},
        // A ring thicker than its radius is a filled disc.
        {"ring as disc", Shape(ShapeKind::Ring, 100, 100, 80), {{0, 0, true}, {45, 0, true}, {52, 0, false}}},
        {"rotated rectangle", Shape(ShapeKind::RoundedRect, 200, 20, 0, quarter),
         {{0, 0, true}, {95, 0, true}, {0, 15, false}}},
    };
    for (const Case& c : cases) {
        ShapeMesh mesh;
        ASSERT_TRUE(mesh.AddShape(c.command, 1, W, H)) << c.name;
        const float cs = std::cos(c.command.rotation), sn = std::sin(c.command.rotation);
        for (const Probe& p : c.probes) {
            const float x = c.command.cx + p.x * cs - p.y * sn, y = c.command.cy + p.x * sn + p.y * cs;
            const float alpha = AlphaAt(mesh, x, y);
            if (p.painted) EXPECT_GT(alpha, 0.99f) << c.name << " at " << p.x << "," << p.y;
            else EXPECT_LT(alpha, 0.01f) << c.name << " at " << p.x << "," << p.y;
        }
    }
}

TEST(ShapeMesh, EdgesFadeOverAboutOnePixel) {
    ShapeMesh mesh;
    ASSERT_TRUE(mesh.AddShape(Shape(ShapeKind::RoundedRect, 200, 100), 1, W, H));
    // The true edge is at x = 300: half covered there, full half a pixel in, none half a pixel out.
    EXPECT_NEAR(AlphaAt(mesh, 300, 200), 0.5f, 0.05f);
    EXPECT_GT(AlphaAt(mesh, 299.4f, 200), 0.95f);
    EXPECT_LT(AlphaAt(mesh, 300.6f, 200), 0.05f);
}

TEST(ShapeMesh, ScaleMapsListPixelsToOutputPixels) {
    ShapeMesh mesh;
    ASSERT_TRUE(mesh.AddShape(Shape(ShapeKind::Circle, 100, 100), 2, 2 * W, 2 * H));
    EXPECT_GT(AlphaAt(mesh, 400 + 95, 400), 0.99f);  // radius 50 becomes 100
    EXPECT_LT(AlphaAt(mesh, 400 + 103, 400), 0.01f);
}

TEST(ShapeMesh, RefusesWhatCannotBeSeen) {
    ShapeMesh mesh;
    DrawCommand clear = Shape(ShapeKind::Circle, 50, 50);
    clear.color.a = 0;
    DrawCommand away = Shape(ShapeKind::Circle, 50, 50);
    away.cx = -100;
    DrawCommand flat = Shape(ShapeKind::RoundedRect, 0, 50);
    DrawCommand hairless = Shape(ShapeKind::Ring, 50, 50, 0);
    for (const DrawCommand& c : {clear, away, flat, hairless}) EXPECT_FALSE(mesh.AddShape(c, 1, W, H));
    EXPECT_EQ(mesh.VertexCount(), 0);
    EXPECT_EQ(mesh.IndexCount(), 0);
}

TEST(ShapeMesh, GlyphIsATexturedQuadSamplingItsTexels) {
    DrawCommand g = Shape(ShapeKind::Glyph, 40, 20);
    g.u0 = 64;
    g.v0 = 128;
    g.u1 = 104;
    g.v1 = 148;
    ShapeMesh mesh;
    ASSERT_TRUE(mesh.AddGlyph(g, 1, 256, 256, W, H));
    ASSERT_EQ(mesh.VertexCount(), 4);
    ASSERT_EQ(mesh.IndexCount(), 6);
    const MeshVertex& topLeft = mesh.Vertices()[0];
    const MeshVertex& bottomRight = mesh.Vertices()[2];
    EXPECT_FLOAT_EQ(topLeft.position.x, 180);
    EXPECT_FLOAT_EQ(topLeft.position.y, 190);
    EXPECT_FLOAT_EQ(topLeft.uv.x, 0.25f);
    EXPECT_FLOAT_EQ(topLeft.uv.y, 0.5f);
    EXPECT_FLOAT_EQ(bottomRight.position.x, 220);
    EXPECT_FLOAT_EQ(bottomRight.uv.x, 104.0f / 256);
    EXPECT_EQ(topLeft.a, 255);
    EXPECT_EQ(topLeft.r, 255);
    EXPECT_EQ(topLeft.g, 128);
    EXPECT_FALSE(mesh.AddGlyph(g, 1, 0, 0, W, H)) << "a page with no texels";
}

}  // namespace
}  // namespace platform
