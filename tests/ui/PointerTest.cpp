#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "tests/ui/UiFixture.h"

namespace engine {
namespace {

using testing::MakeBox;
using testing::MakeButton;
using testing::MakeCanvas;

// Records what reaches it, as a world-side touch reader would see the frame's touches.
struct TouchSpy final : Component {
    std::vector<bool>* taken;
    explicit TouchSpy(std::vector<bool>* out) : taken(out) {}
    void Update() override {
        for (const Touch& t : GetGameObject().GetEngine().Input().Touches())
            if (t.phase == TouchPhase::Began) taken->push_back(t.takenByInterface);
    }
};

struct Clicks {
    std::vector<std::string> log;
    void Watch(Button& b) {
        const std::string name = b.GetGameObject().Name();
        b.onClick.Add([this, name] { log.push_back(name); });
    }
};

TEST(PointerRouting, TheTopmostTargetTakesTheTouch) {
    Harness h;
    Canvas& low = MakeCanvas(h, "Low");
    Canvas& high = MakeCanvas(h, "High");
    high.SetSortOrder(5);
    std::vector<bool> taken;
    h.GetEngine().CreateGameObject("World")->AddComponent<TouchSpy>(&taken);
    Clicks clicks;

    // Overlapping siblings: the later one is drawn on top and takes the tap.
    Button& under = MakeButton(low.GetGameObject(), "Under", {300, 300}, {200, 200});
    Button& over = MakeButton(low.GetGameObject(), "Over", {350, 300}, {200, 200});
    // A label that ignores touches lies over both.
    GameObject& label = MakeBox(low.GetGameObject(), "Label", {320, 300}, {400, 100});
    label.AddComponent<Text>()->SetRaycastTarget(false);
    // A canvas with a higher sort order wins over anything on the lower one.
    Button& top = MakeButton(high.GetGameObject(), "Top", {300, 800}, {200, 200});
    Button& hidden = MakeButton(low.GetGameObject(), "UnderTop", {300, 800}, {200, 200});
    // An inactive button gets nothing, and lets the touch through.
    Button& inactive = MakeButton(low.GetGameObject(), "Inactive", {800, 300}, {200, 200});
    inactive.GetGameObject().SetActive(false);
    for (Button* b : {&under, &over, &top, &hidden, &inactive}) clicks.Watch(*b);

    struct Tap {
        Vector2 at;
        const char* clicked;  // nullptr: nothing clicks
        bool taken;
    } const taps[] = {
        {{320, 300}, "Over", true},
        {{210, 300}, "Under", true},   // only the lower button is there
        {{300, 800}, "Top", true},
        {{800, 300}, nullptr, false},  // the inactive button
        {{900, 1500}, nullptr, false},  // empty space
    };
    for (const Tap& t : taps) {
        clicks.log.clear();
        taken.clear();
        h.Tap(t.at);
        if (t.clicked)
            EXPECT_EQ(clicks.log, std::vector<std::string>{t.clicked}) << t.at.x << "," << t.at.y;
        else
            EXPECT_TRUE(clicks.log.empty()) << t.at.x << "," << t.at.y;
        EXPECT_EQ(taken, std::vector<bool>{t.taken}) << t.at.x << "," << t.at.y;
    }
}

TEST(PointerRouting, InvisibleAndGroupBlockedGraphicsLetTouchesThrough) {
    Harness h;
    Canvas& canvas = MakeCanvas(h);
    std::vector<bool> taken;
    h.GetEngine().CreateGameObject("World")->AddComponent<TouchSpy>(&taken);
    GameObject& backdrop = MakeBox(canvas.GetGameObject(), "Backdrop", {540, 960}, {1080, 1920});
    auto* dim = backdrop.AddComponent<UIImage>();

    dim->SetAlpha(0.0f);  // faded out but still active
    h.Tap({500, 500});
    dim->SetAlpha(0.5f);
    h.Tap({500, 500});
    backdrop.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    h.Tap({500, 500});
    EXPECT_EQ(taken, (std::vector<bool>{false, true, false}));
}

TEST(Button, ClicksOnReleaseInsideAndShowsItsState) {
    Harness h;
    Canvas& canvas = MakeCanvas(h);
    Button& b = MakeButton(canvas.GetGameObject(), "Ok", {540, 960}, {400, 200});
    // A text child takes the touch and hands it up to the button.
    GameObject& caption = MakeBox(b.GetGameObject(), "Caption", {0, 0}, {400, 200});
    caption.AddComponent<Text>()->SetText("Ok");
    int clicked = 0;
    b.onClick.Add([&] { ++clicked; });
    Graphic* g = b.TargetGraphic();
    ASSERT_NE(g, nullptr);

    h.TouchDown({540, 960});
    h.Step();
    EXPECT_TRUE(b.Pressed());
    EXPECT_EQ(g->Tint(), Button::PRESSED_TINT);
    EXPECT_EQ(clicked, 0) << "nothing on touch-down";
    h.TouchUp({545, 965});
    h.Step();
    EXPECT_EQ(clicked, 1);
    EXPECT_FALSE(b.Pressed());
    EXPECT_EQ(g->Tint(), Button::NORMAL_TINT);

    // Sliding off before lifting cancels the click.
    h.TouchDown({540, 960});
    h.Step();
    h.TouchMove({100, 100});
    h.Step();
    h.TouchUp({100, 100});
    h.Step();
    EXPECT_EQ(clicked, 1);

    // Not interactable: dimmed, never clicks, still keeps the tap from the world.
    b.SetInteractable(false);
    EXPECT_EQ(g->Tint(), Button::DISABLED_TINT);
    h.Tap({540, 960});
    EXPECT_EQ(clicked, 1);
    EXPECT_FALSE(b.Pressed());
    b.SetInteractable(true);

    // A CanvasGroup above can switch it off too.
    canvas.GetGameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    h.Tap({540, 960});
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(g->Tint(), Button::DISABLED_TINT);
}

TEST(Button, ListenersCanBeReplacedAndAClickThatHidesItsPanelIsSafe) {
    Harness h;
    Canvas& canvas = MakeCanvas(h);
    GameObject& panel = MakeBox(canvas.GetGameObject(), "Panel", {540, 960}, {800, 800});
    Button& b = MakeButton(panel, "Yes", {400, 400}, {300, 150});
    int first = 0, second = 0;
    b.onClick.Add([&] { ++first; });
    b.onClick.Clear();
    b.onClick.Add([&] {
        ++second;
        panel.SetActive(false);
    });
    h.Tap({540, 960});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(panel.ActiveSelf());
    h.Tap({540, 960});
    EXPECT_EQ(second, 1);
}

// The pressed look goes to the first live graphic on the button's object, whenever it came.
TEST(Button, TintsTheObjectsFirstLiveGraphicAsGraphicsComeAndGo) {
    Harness h;
    GameObject& root = MakeCanvas(h).GetGameObject();
    GameObject& box = MakeBox(root, "Bare", {540, 960}, {300, 150});
    Button* button = box.AddComponent<Button>();
    h.Step();
    EXPECT_EQ(button->TargetGraphic(), nullptr);
    auto* first = box.AddComponent<UIImage>();
    auto* second = box.AddComponent<UIImage>();
    EXPECT_EQ(button->TargetGraphic(), first) << "a graphic added later is found";
    button->SetInteractable(false);
    h.Step();
    EXPECT_EQ(first->Tint(), Button::DISABLED_TINT);
    h.GetEngine().DestroyImmediate(first);
    h.Step();
    EXPECT_EQ(button->TargetGraphic(), second) << "the next one takes over";
    EXPECT_EQ(second->Tint(), Button::DISABLED_TINT);
}

TEST(Text, MeasuresInReferenceUnitsAndDrawsAtScreenSize) {
    for (const int width : {1080, 540}) {
        HarnessOptions o;
        o.screenWidth = width;
        o.screenHeight = width * 16 / 9;
        Harness h(std::move(o));
        Canvas& canvas = MakeCanvas(h);
        GameObject& box = MakeBox(canvas.GetGameObject(), "Label", {540, 960}, {1000, 200});
        auto* text = box.AddComponent<Text>();
        text->SetFontSize(80);
        text->SetText("WORD");
        const float narrow = text->PreferredWidth();
        text->SetText("WORDGAME");
        const float wide = text->PreferredWidth();
        EXPECT_GT(narrow, 80.0f);
        EXPECT_GT(wide, narrow * 1.6f);
        EXPECT_GT(text->PreferredHeight(), 80.0f);

        // Drawn, the glyphs span about the preferred width in pixels at this canvas's scale.
        h.Step();
        float x0 = 1e9f, x1 = -1e9f;
        int glyphs = 0;
        for (const DrawCommand& c : h.GetEngine().LastDrawList().Commands()) {
            if (c.kind != ShapeKind::Glyph) continue;
            ++glyphs;
            x0 = std::min(x0, c.cx - c.width / 2);
            x1 = std::max(x1, c.cx + c.width / 2);
            EXPECT_GE(c.layer, UI_LAYER);
        }
        const float scale = canvas.ScaleFactor();
        EXPECT_EQ(glyphs, 8);
        EXPECT_NEAR(x1 - x0, wide * scale, 12.0f * scale) << "screen " << width;
        EXPECT_NEAR((x0 + x1) / 2, width / 2.0f, 6.0f) << "centred";
    }
}

}  // namespace
}  // namespace engine
