// The best game's line on the result panels. The best score is the most words spelled in one
// game, won or lost (see UIManager, which records it when a game ends).
#pragma once

#include <string>

namespace Game {

// "Best game: 12 words", or "New best: 12 words!" when the game just ended set it; empty
// before any word was ever spelled.
std::string BestScoreText();
std::string BestScoreText(int best, bool isNew);

}  // namespace Game
