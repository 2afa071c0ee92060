/*
 * Checks a progress bar made of four pieces that run along the screen's edges: where they lie, how
 * a value is spread over them, and which input is refused. The fixture builds the bar on a canvas
 * of fixed size over a screen of the same shape, so each expected length can be worked out by
 * hand. The pieces do not exist until the first step, so the tests step the harness before they
 * read them. A second fixture repeats the layout at half the pixel density to tell canvas units
 * from pixels.
 */
#include <gtest/gtest.h>

#include "testsupport/Harness.h"
#include "engine/core/Errors.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/hud/ScreenEdgeProgressBar.h"

using game::ScreenEdgeProgressBar;
using Side = ScreenEdgeProgressBar::Side;

namespace {

// The lambda keeps the pointer, not a copy of the text, so the name must outlive the template; the
// callers pass string literals.
engine::TemplateRef Piece(const char* name) {
    return engine::MakeTemplate(name, [name](engine::GameObject* parent) {
        engine::GameObject* g = engine::Engine::Current().CreateGameObject(name, parent);
        engine::RectTransform::Of(*g);
        g->AddComponent<engine::UIImage>();
        return g;
    });
}

// A canvas of 1000 × 1940 units over a screen of the same shape, `pixelsPerUnit` pixels a unit.
class ProgressBar : public ::testing::Test {
protected:
    // The bar is added and set up within one batch, so its prefabs and width are in place before
    // the batch ends.
    explicit ProgressBar(float pixelsPerUnit = 1.0f) : h(Options(pixelsPerUnit)) {
        engine::Engine& e = h.GetEngine();
        auto* canvas = e.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
        canvas->SetReferenceResolution({1000, 1940});
        e.BeginBatch();
        engine::GameObject* go = e.CreateGameObject("Bar", &canvas->GetGameObject());
        // Anchors at opposite corners with no size delta stretch the bar over the whole canvas.
        engine::RectTransform::Of(*go).SetAnchors({0, 0}, {1, 1});
        engine::RectTransform::Of(*go).SetSizeDelta({0, 0});
        bar = go->AddComponent<ScreenEdgeProgressBar>();
        bar->SetBarBgPrefab(Piece("Bg"));
        bar->SetBarFillPrefab(Piece("Fill"));
        bar->SetWidth(40);
        e.EndBatch();
    }
    // Static, because it runs in the initializer list, before the harness exists. At 0.5 pixels a
    // unit the screen is 500 × 970.
    static engine::HarnessOptions Options(float pixelsPerUnit) {
        engine::HarnessOptions o;
        o.screenWidth = static_cast<int>(1000 * pixelsPerUnit);
        o.screenHeight = static_cast<int>(1940 * pixelsPerUnit);
        o.loadFonts = false;
        return o;
    }
    // The sides number the tiles: top 0, right 1, bottom 2, left 3. Before the tiles are built,
    // at() throws.
    engine::Vector3 FillScale(Side s) const {
        return bar->Tiles().at(static_cast<size_t>(s))->GetTransform().LocalScale();
    }

    // Owns the engine and with it the bar, so the bar pointer is good only as long as this lives.
    engine::Harness h;
    ScreenEdgeProgressBar* bar = nullptr;
};

class ProgressBarHalfScale : public ProgressBar {
protected:
    ProgressBarHalfScale() : ProgressBar(0.5f) {}
};

// Each corner belongs to one piece only, so the lengths shrink on the way round: 1000 for the top,
// 1940 - 40 = 1900 for the right, 1000 - 40 = 960 for the bottom and 1940 - 80 = 1860 for the
// left. Screen y counts upwards, which puts the top piece at 1900.
void ExpectFramesTheScreen(const ScreenEdgeProgressBar& bar, float ppu) {
    ASSERT_EQ(bar.BgTiles().size(), 4u);
    ASSERT_EQ(bar.Tiles().size(), 4u);
    // Canvas units along each piece, then where it sits on screen (pixels).
    const struct {
        Side side;
        float length;
        engine::Rect screen;
    } pieces[] = {{Side::Top, 1000, {0, 1900, 1000, 40}},
                  {Side::Right, 1900, {960, 0, 40, 1900}},
                  {Side::Bottom, 960, {0, 0, 960, 40}},
                  {Side::Left, 1860, {0, 40, 40, 1860}}};
    for (const auto& p : pieces) {
        const size_t i = static_cast<size_t>(p.side);
        for (const auto* tiles : {&bar.BgTiles(), &bar.Tiles()}) {
            const engine::RectTransform& rt = *tiles->at(i);
            const engine::Rect r = rt.Rect();
            // Even sides are horizontal and run along their width, odd ones along their height.
            EXPECT_FLOAT_EQ(i % 2 == 0 ? r.width : r.height, p.length) << "side " << i;
            EXPECT_FLOAT_EQ(i % 2 == 0 ? r.height : r.width, 40) << "side " << i;
        }
        // Only the background is measured on screen, because the fill is scaled by the progress
        // and has no extent at 0.
        const engine::Rect s = bar.BgTiles()[i]->ScreenRect();
        EXPECT_NEAR(s.x, p.screen.x * ppu, 0.01) << "side " << i;
        EXPECT_NEAR(s.y, p.screen.y * ppu, 0.01) << "side " << i;
        EXPECT_NEAR(s.width, p.screen.width * ppu, 0.01) << "side " << i;
        EXPECT_NEAR(s.height, p.screen.height * ppu, 0.01) << "side " << i;
    }
}

TEST_F(ProgressBar, PiecesFrameTheScreenWithoutOverlapping) {
    h.Step();
    ExpectFramesTheScreen(*bar, 1.0f);
    EXPECT_FLOAT_EQ(bar->ScreenSizeToCanvasSize(500), 500);
}

TEST_F(ProgressBarHalfScale, PiecesAreSizedInCanvasUnitsAndPlacedInPixels) {
    h.Step();
    ExpectFramesTheScreen(*bar, 0.5f);
    // Half a pixel a unit: 500 pixels span 1000 units, and 40 units cover 20 pixels.
    EXPECT_FLOAT_EQ(bar->ScreenSizeToCanvasSize(500), 1000);
    EXPECT_FLOAT_EQ(bar->CanvasSizeToScreenSize(40), 20);
}

TEST_F(ProgressBar, FillsClockwiseByLengthFromTheTopLeftCorner) {
    h.Step();
    const float right05 = (2860.0f - 1000.0f) / 1900.0f;  // ≈ 0.979
    // The four lengths add up to 5720 units, and a value fills that share of them in order. 0.25
    // is 1430: the top takes 1000 and 430 of the right's 1900 remain. 0.9 is 5148, of which 3860
    // fill the first three pieces and 1288 go to the left.
    const struct {
        float value;
        engine::Vector3 top, right, bottom, left;
    } cases[] = {
        {0.0f, {0, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {0.25f, {1, 1, 1}, {1, 430.0f / 1900.0f, 1}, {0, 0, 0}, {0, 0, 0}},
        {0.5f, {1, 1, 1}, {1, right05, 1}, {0, 0, 0}, {0, 0, 0}},
        {0.9f, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, (5148.0f - 3860.0f) / 1860.0f, 1}},
        {1.0f, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
        {1.5f, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
        {0.1f, {0.572f, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},  // after 0.9: nothing left over
    };
    for (const auto& c : cases) {
        bar->SetProgress(c.value);
        // The value is kept as given, even 1.5, while the fills stop at full scale.
        EXPECT_FLOAT_EQ(bar->Progress(), c.value);
        const engine::Vector3 want[] = {c.top, c.right, c.bottom, c.left};
        for (int i = 0; i < 4; ++i) {
            const engine::Vector3 got = FillScale(static_cast<Side>(i));
            EXPECT_NEAR(got.x, want[i].x, 1e-4) << "value " << c.value << " side " << i;
            EXPECT_NEAR(got.y, want[i].y, 1e-4) << "value " << c.value << " side " << i;
        }
    }
    // The right fill hangs from its top end.
    bar->SetProgress(0.5f);
    const engine::Rect right = bar->Tiles()[1]->ScreenRect();
    EXPECT_NEAR(right.YMax(), 1900, 0.01);
    EXPECT_NEAR(right.height, 1900 * right05, 0.05);
}

TEST_F(ProgressBar, ValueSetBeforeBuildingIsStoredThenReset) {
    // Nothing has stepped yet, so there are no tiles. The first step builds them and sets the
    // progress back to 0, so a caller has to set its value after that.
    bar->SetProgress(0.7f);
    EXPECT_FLOAT_EQ(bar->Progress(), 0.7f);
    EXPECT_TRUE(bar->Tiles().empty());
    h.Step();
    EXPECT_FLOAT_EQ(bar->Progress(), 0.0f);
    EXPECT_FLOAT_EQ(FillScale(Side::Top).x, 0.0f);
}

TEST_F(ProgressBar, HoldingPFillsATenthPerSecondUpToFull) {
    h.Step();
    h.KeyDown(engine::Key::P);
    // At 0.1 a second, 2 s give 0.2. The next 9 s would reach 1.1, so they show that the growth
    // stops at 1.
    h.StepSeconds(2);
    EXPECT_NEAR(bar->Progress(), 0.2f, 0.01f);
    h.StepSeconds(9);
    EXPECT_FLOAT_EQ(bar->Progress(), 1.0f);
    EXPECT_FLOAT_EQ(FillScale(Side::Left).y, 1.0f);
    h.KeyUp(engine::Key::P);
    h.StepSeconds(1);
    EXPECT_FLOAT_EQ(bar->Progress(), 1.0f);
}

TEST_F(ProgressBar, RefusesUnknownSidesAndRootsWithoutALayoutRectangle) {
    h.Step();
    try {
        // 4 is the first value past the last side. The error is caught by hand because its text
        // has to name the argument.
        bar->CreateSideTile(Piece("Odd"), static_cast<Side>(4));
        ADD_FAILURE() << "side 4 accepted";
    } catch (const engine::OutOfRangeError& e) {
        EXPECT_NE(std::string(e.what()).find("\"side\""), std::string::npos) << e.what();
    }
    // The parent has no RectTransform, so there is no canvas size to convert with, and the
    // conversion must throw.
    engine::GameObject* plain = h.GetEngine().CreateGameObject("Plain");
    auto* loose = h.GetEngine().CreateGameObject("Loose", plain)->AddComponent<ScreenEdgeProgressBar>();
    EXPECT_THROW(loose->ScreenSizeToCanvasSize(10), engine::InvalidOperationError);
}

}  // namespace
