// A few pieces for plain full-screen interface screens (the start-up screen, the stand-in
// menu): a canvas with a background, centred text lines and wide buttons.
#pragma once

#include <string>
#include <string_view>

#include "game/ui/PanelLook.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class Text;
}  // namespace engine

namespace game::SimpleScreen {

constexpr engine::Color BACKGROUND{0.96f, 0.94f, 0.99f, 1.0f};
constexpr engine::Color INK{0.24f, 0.17f, 0.55f, 1.0f};        // 9:1 on the background
constexpr engine::Color BUTTON{0.36f, 0.27f, 0.80f, 1.0f};     // white text on it: 6.9:1
constexpr engine::Color ON_BUTTON{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float BUTTON_WIDTH = 760.0f;
constexpr float BUTTON_HEIGHT = PanelLook::BUTTON_HEIGHT;

// A canvas filling the screen with a plain background; returns its root.
engine::GameObject& Screen(engine::Engine& engine, const char* name, const engine::Color& background);
// A line of text centred at `y` (reference pixels above the screen's centre).
engine::Text& Line(engine::GameObject& screen, const char* name, const char* text, float y, float size,
                   const engine::Color& color);
// A wide rounded button centred at `y` whose object is named `name`.
engine::Button& WideButton(engine::GameObject& screen, const char* name, const char* text, float y);

}  // namespace game::SimpleScreen
