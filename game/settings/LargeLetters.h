// How much larger the letters of play grow for a player who asked for large letters: the tile
// letters fill more of their tile, the word, level and coin texts grow, all still inside their
// pills on a 360 dp-wide phone.
#pragma once

namespace game::LargeLetters {

constexpr float TILE_LETTER_SCALE = 1.3f;
constexpr float TEXT_SCALE = 1.2f;

}  // namespace game::LargeLetters
