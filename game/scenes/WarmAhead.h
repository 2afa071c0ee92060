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
// The game scene's word letters ahead, a part at a time (PlayGlyphs::WarmWordLettersPart).
void WarmWordLettersAhead(engine::Engine& e, int part);

}  // namespace game
