#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

const std::string FONT_DIR = WG_BINARY_DIR "/fonts/";

std::shared_ptr<Font> LoadFont(const std::string& file) {
    auto font = std::make_shared<Font>();
    std::string error;
    EXPECT_TRUE(font->LoadFile(FONT_DIR + file, error)) << error;
    return font;
}

TEST(Font, ReportsMissingAndDamagedFilesByName) {
    Font font;
    std::string error;
    EXPECT_FALSE(font.LoadFile("/nonexistent/nothing.ttf", error));
    EXPECT_NE(error.find("/nonexistent/nothing.ttf"), std::string::npos);
    EXPECT_FALSE(font.IsLoaded());

    EXPECT_FALSE(font.LoadMemory({'h', 'e', 'l', 'l', 'o'}, "tiny.ttf", error));
    EXPECT_NE(error.find("tiny.ttf"), std::string::npos);

    // A real font cut short: its table directory points past the end.
    Font whole;
    ASSERT_TRUE(whole.LoadFile(FONT_DIR + "game.ttf", error)) << error;
    std::vector<uint8_t> bytes(4096);
    {
        std::FILE* f = std::fopen((FONT_DIR + "game.ttf").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
        std::fclose(f);
    }
    EXPECT_FALSE(font.LoadMemory(bytes, "cut.ttf", error));
    EXPECT_NE(error.find("cut.ttf"), std::string::npos);
    EXPECT_FALSE(font.IsLoaded());
}

TEST(Font, GivesMetricsAndGlyphsThatScaleWithSize) {
    const auto font = LoadFont("game.ttf");
    const FontMetrics m40 = font->Metrics(40), m80 = font->Metrics(80);
    EXPECT_GT(m40.ascent, 20.0f);
    EXPECT_LT(m40.descent, 0.0f);
    EXPECT_NEAR(m80.LineHeight(), 2 * m40.LineHeight(), 1e-3f);
    EXPECT_TRUE(font->HasGlyph('A'));
    EXPECT_FALSE(font->HasGlyph(0x4E2D));  // no CJK in a Latin UI font
    EXPECT_GT(font->Advance('W', 40), font->Advance('i', 40));
    EXPECT_NEAR(font->Advance('W', 80), 2 * font->Advance('W', 40), 1e-3f);
}

TEST(Utf8, DecodesAndReplacesMalformedSequences) {
    struct Case {
        std::string text;
        std::vector<uint32_t> want;
    };
    const Case cases[] = {
        {"AZ", {'A', 'Z'}},
        {"\xC3\x89t\xC3\xA9", {0xC9, 't', 0xE9}},                     // Été
        {"\xE2\x82\xAC", {0x20AC}},                                   // euro sign
        {"\xF3\xB0\x80\x80", {0xF0000}},                              // icon font plane
        {"\xC3", {REPLACEMENT_CHARACTER}},                            // truncated
        {"\xE2\x82" "A", {REPLACEMENT_CHARACTER, REPLACEMENT_CHARACTER, 'A'}},  // cut by ASCII
        {"\xC0\xAF", {REPLACEMENT_CHARACTER, REPLACEMENT_CHARACTER}},  // overlong '/'
        {"\xED\xA0\x80", {REPLACEMENT_CHARACTER, REPLACEMENT_CHARACTER, REPLACEMENT_CHARACTER}},  // surrogate
        {"\xFF" "B", {REPLACEMENT_CHARACTER, 'B'}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> got;
        for (size_t pos = 0; pos < c.text.size();) got.push_back(DecodeUtf8(c.text, pos));
        EXPECT_EQ(got, c.want) << c.text;
    }
}

class TextTest : public ::testing::Test {
protected:
    TextTest() {
        game = atlas.AddFont(LoadFont("game.ttf"));
        const int fallback = atlas.AddFont(LoadFont("fallback.ttf"));
        atlas.SetFallbackFont(fallback);
        list.screenWidth = 400;
        list.screenHeight = 200;
        list.background = Color::Black();
        list.pages = &atlas.Pages();
    }
    GlyphAtlas atlas;
    int game = -1;
    DrawList list;
};

TEST_F(TextTest, MeasuresWidestLineAndLineCount) {
    const Vector2 one = MeasureText(atlas, game, "WORD", 60);
    EXPECT_GT(one.x, 0.0f);
    EXPECT_GT(MeasureText(atlas, game, "WORDS", 60).x, one.x);
    EXPECT_NEAR(MeasureText(atlas, game, "WORD", 120).x, 2 * one.x, 2.0f);
    const Vector2 two = MeasureText(atlas, game, "WORD\nAB", 60);
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_FLOAT_EQ(two.y, 2 * one.y);
    EXPECT_EQ(MeasureText(atlas, game, "", 60).x, 0.0f);
    EXPECT_EQ(MeasureText(atlas, 99, "WORD", 60).x, 0.0f);  // unknown font
}

TEST_F(TextTest, GlyphForACoversPixelsInsideItsBox) {
    const Rect box{100, 50, 200, 100};
    EmitText(list, atlas, game, "A", 80, box, HorizontalAlign::Center, VerticalAlign::Middle,
             Color::White(), 0, {}, 0, 0);
    ASSERT_EQ(list.Commands().size(), 1u);
    const DrawCommand& g = list.Commands()[0];
    EXPECT_EQ(g.kind, ShapeKind::Glyph);
    EXPECT_NEAR(g.cx, box.Center().x, 4.0f);
    EXPECT_NEAR(g.cy, box.Center().y, 15.0f);

    Image image;
    Rasterizer().Draw(list, image);
    int lit = 0, litOutside = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y)[0] < 128) continue;
            ++lit;
            if (!box.Contains({x + 0.5f, y + 0.5f})) ++litOutside;
        }
    }
    EXPECT_GT(lit, 300);
    EXPECT_EQ(litOutside, 0);
}

TEST_F(TextTest, AlignsLinesAndUsesTheFallbackForMissingGlyphs) {
    const Rect box{0, 0, 400, 200};
    const auto firstX = [&](HorizontalAlign h) {
        list.Clear();
        EmitText(list, atlas, game, "AB", 40, box, h, VerticalAlign::Top, Color::White(), 0, {}, 0, 0);
        return list.Commands().at(0).cx;
    };
    const float left = firstX(HorizontalAlign::Left), centre = firstX(HorizontalAlign::Center),
                right = firstX(HorizontalAlign::Right);
    EXPECT_LT(left, 40.0f);
    EXPECT_GT(centre, left + 100.0f);
    EXPECT_GT(right, centre + 100.0f);

    // The second line sits one line height below the first.
    list.Clear();
    EmitText(list, atlas, game, "A\nA", 40, box, HorizontalAlign::Left, VerticalAlign::Top,
             Color::White(), 0, {}, 0, 0);
    ASSERT_EQ(list.Commands().size(), 2u);
    EXPECT_NEAR(list.Commands()[1].cy - list.Commands()[0].cy,
                atlas.GetFont(game)->Metrics(40).LineHeight(), 1.0f);

    // The game font has no arrows; DejaVu does.
    GlyphInfo arrow;
    ASSERT_TRUE(atlas.Get(game, 0x2192, 40, arrow));
    EXPECT_NE(arrow.font, game);
    EXPECT_GT(arrow.width, 0.0f);
}

TEST_F(TextTest, QuantizedSizesDrawAtTheRequestedSize) {
    // Sizes between steps share a bitmap but the quads follow the size asked for.
    GlyphInfo a, b;
    ASSERT_TRUE(atlas.Get(game, 'M', 100.0f, a));
    ASSERT_TRUE(atlas.Get(game, 'M', 101.0f, b));
    EXPECT_EQ(a.u0, b.u0);
    EXPECT_EQ(a.v0, b.v0);
    EXPECT_NEAR(b.width / a.width, 1.01f, 1e-4f);
    for (const float size : {20.0f, 37.3f, 100.0f, 300.0f}) {
        const float raster = GlyphAtlas::RasterSize(size);
        EXPECT_GE(raster, size * 0.9999f);
        EXPECT_LE(raster, size * GlyphAtlas::SIZE_STEP * 1.0001f);
    }
    const uint32_t version = atlas.Pages().at(0).version;
    ASSERT_TRUE(atlas.Get(game, 'Q', 100.0f, a));
    EXPECT_GT(atlas.Pages().at(0).version, version);
}

TEST_F(TextTest, FullAtlasStartsOverAndKeepsWorking) {
    GlyphAtlas small(128);
    const int font = small.AddFont(LoadFont("game.ttf"));
    GlyphInfo g;
    // Far more big glyphs than eight 128x128 pages hold.
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(small.Get(font, static_cast<uint32_t>('A' + i % 26), 30.0f + static_cast<float>(i % 30), g));
    }
    EXPECT_LE(static_cast<int>(small.Pages().size()), GlyphAtlas::MAX_PAGES);
    EXPECT_GT(g.width, 0.0f);
    EXPECT_LE(g.u1, 128);
    // A glyph bigger than a whole page cannot be placed; that is reported, not drawn wrongly.
    EXPECT_FALSE(small.Get(font, 'W', 400.0f, g));
}

TEST_F(TextTest, WarmingASizeRangeLeavesNothingToRasterizeInIt) {
    EXPECT_EQ(atlas.Warm(game, "Go!", 150.0f, 50.0f), 3 * 23) << "three glyphs at each of the 23 steps, either order";
    const long long warmed = atlas.RasterizedCount();
    EXPECT_EQ(atlas.Warm(game, "oG!", 60.0f, 140.0f), 0) << "already there";
    GlyphInfo g;
    for (float size = 50.0f; size <= 150.0f; size += 0.7f) {
        ASSERT_TRUE(atlas.Get(game, 'G', size, g));
        ASSERT_TRUE(atlas.Get(game, '!', size, g));
    }
    EXPECT_EQ(atlas.RasterizedCount(), warmed) << "nothing rasterized inside the range";
    EXPECT_TRUE(atlas.Get(game, 'G', 160.0f, g));
    EXPECT_EQ(atlas.RasterizedCount(), warmed + 1) << "outside it, as before";
    EXPECT_EQ(atlas.Warm(game, "G", 0.0f, 40.0f), 0) << "no size, no glyphs";
}

TEST_F(TextTest, AWarmUpStopsAtFullPagesAndNeverStartsTheAtlasOver) {
    GlyphAtlas small(128);
    const int font = small.AddFont(LoadFont("game.ttf"));
    GlyphInfo g;
    ASSERT_TRUE(small.Get(font, 'A', 20.0f, g));
    const uint16_t page = g.page, u = g.u0, v = g.v0;
    const int made = small.Warm(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 20.0f, 120.0f);
    EXPECT_GT(made, 0);
    EXPECT_LT(made, 26 * 38) << "far more than eight 128x128 pages hold";
    EXPECT_EQ(static_cast<int>(small.Pages().size()), GlyphAtlas::MAX_PAGES);
    const long long count = small.RasterizedCount();
    ASSERT_TRUE(small.Get(font, 'A', 20.0f, g));
    EXPECT_EQ(small.RasterizedCount(), count) << "the glyph from before the warm-up is still there";
    EXPECT_EQ(g.page, page);
    EXPECT_EQ(g.u0, u);
    EXPECT_EQ(g.v0, v);
}

TEST_F(TextTest, ASparePageIsAddedOnlyWhenTheLastIsHalfFull) {
    GlyphAtlas fresh(256);
    const int font = fresh.AddFont(LoadFont("game.ttf"));
    fresh.KeepSparePage();
    EXPECT_EQ(fresh.Pages().size(), 1u) << "an empty atlas gets its first page";
    fresh.KeepSparePage();
    EXPECT_EQ(fresh.Pages().size(), 1u) << "an empty page is spare enough";
    fresh.Warm(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 44.0f, 44.0f);
    ASSERT_EQ(fresh.Pages().size(), 1u);
    fresh.KeepSparePage();
    EXPECT_EQ(fresh.Pages().size(), 2u);
}

TEST_F(TextTest, APageTellsWhichRowsChangedSinceACopyWasTaken) {
    GlyphAtlas fresh(256);
    const int font = fresh.AddFont(LoadFont("game.ttf"));
    GlyphInfo g;
    ASSERT_TRUE(fresh.Get(font, 'A', 30.0f, g));
    const AlphaPage& page = fresh.Pages()[0];
    int top = -1, bottom = -1;
    ASSERT_TRUE(page.RowsToUpload(0, top, bottom));
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, 256) << "a copy from before the page existed takes all of it";
    const uint32_t held = page.version;
    const std::vector<uint8_t> copy = page.texels;
    EXPECT_FALSE(page.RowsToUpload(held, top, bottom)) << "an up-to-date copy takes nothing";

    fresh.StartChangedRows();  // a frame begins
    // Enough glyphs to open a second shelf below the first.
    for (const char c : std::string("BCDEFGHIJKLMNOPQRSTUVWXYZ")) ASSERT_TRUE(fresh.Get(font, static_cast<uint32_t>(c), 30.0f, g));
    ASSERT_GT(g.v0, 0) << "the last glyph sits lower down";
    ASSERT_TRUE(page.RowsToUpload(held, top, bottom));
    EXPECT_LE(top, g.v0);
    EXPECT_GE(bottom, g.v1);
    EXPECT_LT(bottom - top, 256) << "only the band the new glyphs took";
    for (int row = 0; row < 256; ++row) {
        if (row >= top && row < bottom) continue;
        ASSERT_TRUE(std::equal(copy.begin() + row * 256, copy.begin() + (row + 1) * 256, page.texels.begin() + row * 256))
            << "row " << row << " changed outside the band";
    }
    ASSERT_TRUE(page.RowsToUpload(0, top, bottom));
    EXPECT_EQ(bottom - top, 256) << "a copy older than the band's start takes all of it";

    fresh.Clear();
    ASSERT_TRUE(page.RowsToUpload(page.version - 1, top, bottom));
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, 256) << "a page cleared changed everywhere";
}

}  // namespace
}  // namespace engine
