#include "game/templates/CardPanelKit.h"

#include "engine/anim/Animator.h"
#include "engine/render/FontSet.h"
#include "engine/ui/PanelAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace Game::card {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using game::Box;
using game::CENTER;
using game::Fill;
using game::Image;
using game::Label;
using game::Node;
using game::PillButton;
using game::ShowHidable;
using game::Stretched;
using game::Strip;
using game::TOP_CENTER;

// A strip across the card, `fromTop` below its top edge, inset at the sides.
GameObject& CardStrip(GameObject& card, const char* name, float fromTop, float height) {
    GameObject& g = Node(card, name);
    Strip(g, true, CARD_INSET, height, fromTop);
    return g;
}

engine::Text& TextStrip(GameObject& card, const char* name, float fromTop, float height,
                        const char* text, float size, const Color& color) {
    return Label(CardStrip(card, name, fromTop, height), text, size, color);
}

GameObject& Card(ShowHidable& panel, float height) {
    GameObject& card = Box(panel.GetGameObject(), "Card", CENTER, {0, CARD_RAISE}, {CARD_WIDTH, height});
    Fill(card, Palette::CARD, CARD_RADIUS);
    return card;
}

// A round badge sitting on the card's top edge, with an icon.
void Badge(GameObject& card, const Color& color, const char* icon, const Color& iconColor) {
    GameObject& g = Box(card, "Badge", TOP_CENTER, {0, 0}, {BADGE_SIZE, BADGE_SIZE});
    Image(g, Palette::CARD, engine::ShapeKind::Circle);
    GameObject& face = Box(g, "Face", CENTER, {0, 0}, {BADGE_SIZE - 28.0f, BADGE_SIZE - 28.0f});
    Image(face, color, engine::ShapeKind::Circle);
    Label(Stretched(face, "Icon"), icon, BADGE_SIZE * 0.5f, iconColor, engine::FONT_ICONS);
}

engine::Button& Pill(GameObject& row, const char* name, const char* text, bool primary, const Vector2& at,
                     float width) {
    GameObject& g = Box(row, name, CENTER, at, {width, BUTTON_HEIGHT});
    return PillButton(g, primary ? Palette::PRIMARY : Palette::SECONDARY, text, 60.0f,
                      primary ? Palette::ON_PRIMARY : Palette::ON_SECONDARY);
}

GameObject& ButtonRow(GameObject& card) {
    GameObject& g = Node(card, "Buttons");
    Strip(g, false, CARD_INSET, BUTTON_HEIGHT, CARD_INSET);
    return g;
}

// The whole panel fades (dim included) while the card pops in with a little overshoot. Entry
// "Show": a panel shown without animation after an animated hide still comes into view.
void AddAnimator(ShowHidable& panel, bool unscaled) {
    engine::PanelClipLook look;
    look.scaledPath = "Card";
    look.showSeconds = SHOW_SECONDS;
    look.hideSeconds = HIDE_SECONDS;
    look.fadeInPart = 0.5f;
    look.showFromScale = 0.8f;
    look.overshootScale = 1.04f;
    look.showSlope = 1.6f;
    look.hideToScale = 0.92f;
    look.showOnEntry = true;
    panel.anim = &engine::AddPanelAnimator(panel.GetGameObject(), look);
    panel.anim->SetUnscaledTime(unscaled);
}

}  // namespace Game::card
