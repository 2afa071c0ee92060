// The one look of the game's cards, pop-ups and screens: the colours they share, and the sizes of
// their buttons and cards, so that panels built in different files cannot drift apart. Each
// builder adds only the colours that are its own.
#pragma once

#include "engine/core/Math.h"

namespace game::PanelLook {

// 48 dp of a 360 dp-wide phone is 144 px of the 1080-wide reference canvas; every button is taller.
inline constexpr float BUTTON_HEIGHT = 160.0f;
inline constexpr float BUTTON_GAP = 40.0f;
inline constexpr float TOP_BAR_BUTTON = 150.0f;  // the round buttons of the menu's and the game's top bars
inline constexpr float CARD_WIDTH = 900.0f;
inline constexpr float CARD_INSET = 70.0f;
inline constexpr float CARD_RADIUS = 56.0f;  // the corners of a pop-up's card
// A pop-up or the loading screen comes and goes quickly; a result card, which ends a game, is
// given a little longer. Scene loads wait on these, so they are part of a seeded run's timing.
inline constexpr float POP_UP_SHOW_SECONDS = 0.25f, POP_UP_HIDE_SECONDS = 0.18f;
inline constexpr float RESULT_SHOW_SECONDS = 0.3f, RESULT_HIDE_SECONDS = 0.2f;

// Every text colour here reads at 4.5:1 or more on the face it is meant for.
inline constexpr engine::Color BACKDROP{0.05f, 0.04f, 0.12f, 0.62f};  // dims the screen behind a pop-up
inline constexpr engine::Color CARD{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color TITLE{0.17f, 0.15f, 0.32f, 1.0f};    // #2B2652 on the card
inline constexpr engine::Color MESSAGE{0.38f, 0.36f, 0.50f, 1.0f};  // #615C80 on the card
inline constexpr engine::Color INK{0.118f, 0.145f, 0.278f, 1.0f};   // dark navy: labels on light and gold faces
inline constexpr engine::Color SECONDARY{0.91f, 0.90f, 0.96f, 1.0f};
inline constexpr engine::Color ON_SECONDARY{0.30f, 0.28f, 0.45f, 1.0f};
inline constexpr engine::Color GOLD{1.0f, 0.773f, 0.239f, 1.0f};
inline constexpr engine::Color GOLD_SHINE{1.0f, 0.92f, 0.56f, 1.0f};

}  // namespace game::PanelLook
