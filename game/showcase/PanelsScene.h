// Showcase scenes of the shared panels, for looking at them: "Panels" (a confirmation pop-up),
// "PanelsInfo", "PanelsRating", "PanelsConsent" and "PanelsLoading", each over a plain
// stand-in screen so the dimmed backdrop has something to dim.
#pragma once

namespace engine {
class Engine;
}

namespace game {

void RegisterPanelsScenes(engine::Engine& engine);

}  // namespace game
