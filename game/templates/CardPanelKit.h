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
#include "game/ui/ShowHidable.h"

namespace Game::card {

inline constexpr float CARD_WIDTH = 900.0f;
inline constexpr float CARD_RADIUS = 64.0f;
inline constexpr float CARD_INSET = 70.0f;
inline constexpr float CARD_RAISE = 60.0f;  // a touch above centre, where the eye rests
inline constexpr float BADGE_SIZE = 210.0f;
inline constexpr float BUTTON_HEIGHT = 160.0f;  // above 48 dp on a 360-dp-wide phone
inline constexpr float BUTTON_GAP = 40.0f;
inline constexpr float SINGLE_BUTTON_WIDTH = 560.0f;
inline constexpr float SHOW_SECONDS = 0.3f;
inline constexpr float HIDE_SECONDS = 0.2f;

// Every text here is at least 4.5:1 on what lies behind it.
using engine::Color;

struct Palette {
    static constexpr Color BACKDROP{0.02f, 0.03f, 0.09f, 0.72f};
    static constexpr Color CARD{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color TITLE{0.17f, 0.15f, 0.32f, 1.0f};        // #2B2652
    static constexpr Color MESSAGE{0.38f, 0.36f, 0.50f, 1.0f};      // #615C80
    static constexpr Color FAIL{0.784f, 0.212f, 0.290f, 1.0f};      // #C8364A
    static constexpr Color SUCCESS{0.075f, 0.478f, 0.271f, 1.0f};   // #137A45
    static constexpr Color FAIL_BADGE{0.933f, 0.420f, 0.431f, 1.0f};     // the game's fail colour
    static constexpr Color SUCCESS_BADGE{0.184f, 0.788f, 0.478f, 1.0f};  // the game's success colour
    static constexpr Color GOLD{1.0f, 0.741f, 0.161f, 1.0f};
    static constexpr Color GOLD_SHINE{1.0f, 0.922f, 0.561f, 1.0f};
    static constexpr Color WORD_PILL{0.204f, 0.251f, 0.478f, 1.0f};  // the game's word pill
    static constexpr Color ON_DARK{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color PRIMARY{1.0f, 0.773f, 0.239f, 1.0f};      // the tap-to-play yellow
    static constexpr Color ON_PRIMARY{0.118f, 0.145f, 0.278f, 1.0f};
    static constexpr Color SECONDARY{0.910f, 0.902f, 0.961f, 1.0f};
    static constexpr Color ON_SECONDARY{0.302f, 0.282f, 0.451f, 1.0f};
};

// A strip across the card, `fromTop` below its top edge, inset at the sides.
engine::GameObject& CardStrip(engine::GameObject& card, std::string_view name, float fromTop, float height);
engine::Text& TextStrip(engine::GameObject& card, std::string_view name, float fromTop, float height,
                        const std::string& text, float size, engine::Color color);

// The panel's root: full screen, hidden, with the dim that keeps the game beneath from touches.
template <class P>
P& MakePanel(engine::GameObject& canvas, std::string_view name) {
    engine::GameObject& g = game::Stretched(canvas, name);
    P* panel = g.AddComponent<P>();
    game::Fill(game::Stretched(g, "Backdrop"), Palette::BACKDROP);
    g.SetActive(false);
    return *panel;
}

engine::GameObject& Card(game::ShowHidable& panel, float height);
// A round badge sitting on the card's top edge, with an icon.
void Badge(engine::GameObject& card, engine::Color color, const char* icon, engine::Color iconColor);
engine::Button& Pill(engine::GameObject& row, std::string_view name, const std::string& text, bool primary,
                     engine::Vector2 at, float width);
engine::GameObject& ButtonRow(engine::GameObject& card);
// The whole panel fades (dim included) while the card pops in with a little overshoot. Entry
// "Show": a panel shown without animation after an animated hide still comes into view.
// `unscaled`: on real time, for a panel shown while game time stands still.
void AddAnimator(game::ShowHidable& panel, bool unscaled = false);

}  // namespace Game::card
