// The vibrations of play, while the player has them on: a tick for a right letter, a longer
// buzz for a lost game.
#pragma once

namespace game::HapticFeedback {

constexpr int RIGHT_LETTER_MILLISECONDS = 18;
constexpr int LOSS_MILLISECONDS = 220;

void RightLetter();
void Loss();

}  // namespace game::HapticFeedback
