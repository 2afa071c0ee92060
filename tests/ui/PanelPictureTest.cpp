/*
 * Builds a dialog as a game would, runs one frame and checks the result twice: first as draw
 * commands, then as pixels. The helpers add texts and buttons under a parent, with centres
 * measured from the parent's bottom-left corner in reference units. The draw list gives the order
 * and the icon's place, and the rasterizer turns that same list into an image whose colours are
 * sampled. Creation order matters, since siblings are drawn in the order they were added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/Png.h"
#include "engine/render/Rasterizer.h"
#include "engine/ui/GUI.h"
#include "tests/ui/UiFixture.h"

namespace engine {
namespace {

using testing::MakeBox;
using testing::MakeButton;
using testing::MakeCanvas;

// Draws through the immediate GUI rather than the canvas, to show that such labels land above the
// whole panel.
struct FpsLabel final : Component {
    void OnGUI() override {
        GUI::SetColor(Color::Black());
        GUI::Label(Rect{10, 10, 150, 30}, "Fps:60");
    }
};

// Raycasts are switched off so the text does not take touches meant for what lies behind it. The
// engine owns the returned component.
Text& AddText(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size,
              const std::string& s, float fontSize, Color color) {
    GameObject& g = MakeBox(parent, name, centre, size);
    auto* t = g.AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(fontSize);
    t->SetColor(color);
    t->SetRaycastTarget(false);
    return *t;
}

Button& AddButton(GameObject& card, const std::string& name, Vector2 centre, Color color, const std::string& caption) {
    Button& b = MakeButton(card, name, centre, {300, 120});
    auto* img = b.GetGameObject().GetComponent<UIImage>();
    // A radius of 60 is half the button's height of 120, so the ends become half circles.
    img->SetShape(ShapeKind::RoundedRect, 60);
    img->SetColor(color);
    GameObject& label = b.GetGameObject();
    auto* t = label.GetEngine().CreateGameObject("Caption", &label)->AddComponent<Text>();
    // Anchors at opposite corners with no size delta make the caption cover the button exactly, so
    // it follows any change of the button's size.
    RectTransform::Of(t->GetGameObject()).SetAnchors({0, 0}, {1, 1});
    RectTransform::Of(t->GetGameObject()).SetSizeDelta({0, 0});
    t->SetText(caption);
    t->SetFontSize(56);
    return b;
}

// Drawn on a phone-sized screen smaller than the reference, as most phones are.
TEST(PanelPicture, DrawsBackdropCardTextsAndButtonsInOrder) {
    HarnessOptions o;
    // 720 / 1080 and 1280 / 1920 are both 2/3, so the canvas scale is 2/3 whether width or height
    // is matched.
    o.screenWidth = 720;
    o.screenHeight = 1280;
    Harness h(std::move(o));
    Canvas& canvas = MakeCanvas(h);
    GameObject& root = canvas.GetGameObject();
    h.GetEngine().CreateGameObject("Fps")->AddComponent<FpsLabel>();

    GameObject& backdrop = MakeBox(root, "Backdrop", {540, 960}, {1080, 1920});
    backdrop.AddComponent<UIImage>()->SetColor({0, 0, 0, 0.6f});
    GameObject& card = MakeBox(root, "Card", {540, 960}, {880, 640});
    auto* cardImg = card.AddComponent<UIImage>();
    cardImg->SetShape(ShapeKind::RoundedRect, 48);
    cardImg->SetColor({0.98f, 0.96f, 0.92f, 1});
    const Color ink{0.22f, 0.2f, 0.3f, 1};
    AddText(card, "Title", {440, 540}, {800, 110}, "Well done!", 84, ink);
    // An icon from the icon font in a square, as category icons are shown.
    GameObject& icon = MakeBox(card, "Icon", {790, 590}, {90, 90});
    auto* iconImg = icon.AddComponent<UIImage>();
    iconImg->SetSprite(Sprite::Glyph(FONT_ICONS, 0xF4CE, 1.0f, &h.Atlas()));  // a star
    iconImg->SetColor({0.95f, 0.7f, 0.2f, 1});
    AddText(card, "Message", {440, 370}, {800, 160}, "You spelled every word.\nPlay the next level?", 48, ink);
    Button& no = AddButton(card, "No", {250, 110}, {0.85f, 0.35f, 0.35f, 1}, "No");
    Button& yes = AddButton(card, "Yes", {630, 110}, {0.3f, 0.7f, 0.45f, 1}, "Yes");
    no.SetInteractable(false);
    (void)yes;
    h.Step();

    const DrawList& list = h.GetEngine().LastDrawList();
    // Hierarchy order: backdrop, card, title, message, then each button before its caption.
    std::vector<ShapeKind> kinds;
    // Runs of glyphs collapse into one entry, so the check does not depend on how many letters a
    // text has. Shapes are never merged, which keeps backdrop and card as two entries.
    for (const DrawCommand& c : list.Commands())
        if (kinds.empty() || c.kind != ShapeKind::Glyph || kinds.back() != ShapeKind::Glyph) kinds.push_back(c.kind);
    const std::vector<ShapeKind> expected{ShapeKind::RoundedRect, ShapeKind::RoundedRect, ShapeKind::Glyph,
                                          ShapeKind::RoundedRect, ShapeKind::Glyph, ShapeKind::RoundedRect,
                                          ShapeKind::Glyph};
    // (the icon is a glyph too and merges with the title's run)
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(list.Commands().back().layer, GUI_LAYER) << "the immediate label is on top";
    // The icon is found by colour: its red 0.95 and blue 0.2 pass, while the ink of the texts has
    // red 0.22 and fails.
    const auto iconCmd = std::find_if(list.Commands().begin(), list.Commands().end(), [](const DrawCommand& c) {
        return c.kind == ShapeKind::Glyph && c.color.r > 0.9f && c.color.b < 0.3f;  // the amber icon
    });
    ASSERT_NE(iconCmd, list.Commands().end());
    const float s = canvas.ScaleFactor();
    // The card's bottom-left corner is (540 - 440, 960 - 320) = (100, 640). At scale 2/3 the
    // icon's centre is x 890 × 2/3 = 593.3 and y 1280 - 1230 × 2/3 = 460.
    EXPECT_NEAR(iconCmd->cx, (100 + 790) * s, 1.0f) << "icon centred in its square";
    EXPECT_NEAR(iconCmd->cy, 1280 - (640 + 590) * s, 1.0f);
    EXPECT_LE(std::max(iconCmd->width, iconCmd->height), 90 * s + 6) << "fits its square, border included";

    Rasterizer r(1);
    Image image;
    r.Draw(list, image);
    std::string error;
    ASSERT_TRUE(WritePng("/tmp/ui-panel.png", image, error)) << error;

    // The card's centre column: light card, and the "Yes" button's green at its centre.
    const auto pixel = [&](float refX, float refY) {  // reference units, bottom-left origin
        // Image rows count from the top, so y is flipped: (540, 820) reads column 360, row 733. A
        // refY of 0 would give the row just past the last one.
        return image.At(static_cast<int>(refX * s), static_cast<int>(image.height - refY * s));
    };
    // At y 820 the sample lies between the buttons, which end at 810, and the message box, which
    // starts at 930.
    EXPECT_GT(pixel(540, 820)[0], 200);                    // card, above the texts
    EXPECT_LT(pixel(50, 50)[0], 30);                       // dimmed backdrop
    // The button spans y 690 to 810, so 710 is still on it but clear of the caption centred at
    // 750.
    EXPECT_GT(pixel(100 + 630, 640 + 110 - 40)[1], 120);   // the green button, below its caption
}

}  // namespace
}  // namespace engine
