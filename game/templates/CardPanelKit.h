// What the game scene's card panels share: a white card over a dim that covers the game (and
// takes every touch meant for it), a coloured badge on the card's top edge, text strips and
// thumb-sized pill buttons, fading in with a little pop. On the 1080x1920 portrait canvas.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/PanelLook.h"
#include "game/ui/ShowHidable.h"

namespace Game::card {

using game::PanelLook::BUTTON_GAP;
using game::PanelLook::BUTTON_HEIGHT;
using game::PanelLook::CARD_INSET;
using game::PanelLook::CARD_WIDTH;
inline constexpr float CARD_RADIUS = 64.0f;
inline constexpr float CARD_RAISE = 60.0f;  // a touch above centre, where the eye rests
inline constexpr float BADGE_SIZE = 210.0f;
inline constexpr float SINGLE_BUTTON_WIDTH = 560.0f;
inline constexpr float SHOW_SECONDS = game::PanelLook::RESULT_SHOW_SECONDS;
inline constexpr float HIDE_SECONDS = game::PanelLook::RESULT_HIDE_SECONDS;

// Every text here is at least 4.5:1 on what lies behind it.
using engine::Color;

struct Palette {
    static constexpr Color BACKDROP{0.02f, 0.03f, 0.09f, 0.72f};
    static constexpr Color CARD = game::PanelLook::CARD;
    static constexpr Color TITLE = game::PanelLook::TITLE;
    static constexpr Color MESSAGE = game::PanelLook::MESSAGE;
    static constexpr Color FAIL{0.784f, 0.212f, 0.290f, 1.0f};      // #C8364A
    static constexpr Color SUCCESS{0.075f, 0.478f, 0.271f, 1.0f};   // #137A45
    static constexpr Color FAIL_BADGE{0.933f, 0.420f, 0.431f, 1.0f};     // the game's fail colour
    static constexpr Color SUCCESS_BADGE{0.184f, 0.788f, 0.478f, 1.0f};  // the game's success colour
    static constexpr Color GOLD = game::PanelLook::GOLD;
    static constexpr Color GOLD_SHINE = game::PanelLook::GOLD_SHINE;
    static constexpr Color WORD_PILL{0.204f, 0.251f, 0.478f, 1.0f};  // the game's word pill
    static constexpr Color ON_DARK{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color PRIMARY = game::PanelLook::GOLD;  // the tap-to-play yellow
    static constexpr Color ON_PRIMARY = game::PanelLook::INK;
    static constexpr Color SECONDARY = game::PanelLook::SECONDARY;
    static constexpr Color ON_SECONDARY = game::PanelLook::ON_SECONDARY;
};

// A strip across the card, `fromTop` below its top edge, inset at the sides.
engine::GameObject& CardStrip(engine::GameObject& card, const char* name, float fromTop, float height);
engine::Text& TextStrip(engine::GameObject& card, const char* name, float fromTop, float height,
                        const char* text, float size, const engine::Color& color);

// The panel's root: full screen, hidden, with the dim that keeps the game beneath from touches.
template <class P>
P& MakePanel(engine::GameObject& canvas, const char* name) {
    engine::GameObject& g = game::Stretched(canvas, name);
    P* panel = g.AddComponent<P>();
    game::Fill(game::Stretched(g, "Backdrop"), Palette::BACKDROP);
    g.SetActive(false);
    return *panel;
}

engine::GameObject& Card(game::ShowHidable& panel, float height);
// A round badge sitting on the card's top edge, with an icon.
void Badge(engine::GameObject& card, const engine::Color& color, const char* icon, const engine::Color& iconColor);
engine::Button& Pill(engine::GameObject& row, const char* name, const char* text, bool primary,
                     const engine::Vector2& at, float width);
engine::GameObject& ButtonRow(engine::GameObject& card);
// The whole panel fades (dim included) while the card pops in with a little overshoot. Entry
// "Show": a panel shown without animation after an animated hide still comes into view.
// `unscaled`: on real time, for a panel shown while game time stands still.
void AddAnimator(game::ShowHidable& panel, bool unscaled = false);

}  // namespace Game::card
