// Text made ready before it shows, where frames are drawn: what a drawn frame and the animators'
// warm-up would rasterize, asked for ahead, in pieces small enough for a slow phone's frame.
#pragma once

#include <cstddef>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// `g` and everything under it.
void WarmTreeAhead(const engine::GameObject& g);
// The `index`-th of the run's own panels (those that outlive scenes: the shared panels, the
// notices, the ad card); false when there is no such panel.
bool WarmRunPanelAhead(engine::Engine& e, size_t index);
// The game scene's word label over the scales its presentation shows, for every letter a word
// can have (a part of the alphabet each, 0 to WORD_LETTER_PARTS - 1): what is left for the game
// scene's load is then only a word's letters outside the alphabet.
constexpr int WORD_LETTER_PARTS = 3;
void WarmWordLettersAhead(engine::Engine& e, int part);

}  // namespace game
