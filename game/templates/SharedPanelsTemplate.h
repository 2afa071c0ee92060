// Builds the interface every scene shares: one canvas above the scenes' own, holding the
// consent panel, the rating pop-up, the daily reward panel, the generic pop-up and the loading
// screen (in that order of drawing, the last on top), all hidden, each with its show and hide animations. The holder is the
// SharedUIManager singleton, so the panels live for the whole run.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class SharedUIManager;

// Builds once per run; later calls return the instance already serving.
SharedUIManager& BuildSharedPanels(engine::Engine& engine);

}  // namespace game
