// Builds the settings panel among the shared panels: a dimmed backdrop, a card with a row per
// setting (its name on the left, an On/Off switch on the right, the whole row a thumb tall) and
// "Done" at the bottom. Hidden; the shared panels give it their show and hide animations.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class SettingsPanel;

SettingsPanel& BuildSettingsPanel(engine::GameObject& sharedRoot);

}  // namespace game
