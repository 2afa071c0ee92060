#include "game/scenes/SimpleScreen.h"

#include "engine/app/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/scenes/SceneKit.h"

namespace game::SimpleScreen {

engine::GameObject& Screen(engine::Engine& engine, const char* name, const engine::Color& background) {
    engine::GameObject& root = AddCanvas(engine, name);
    root.GetComponent<engine::Canvas>()->SetMatchWidthOrHeight(0.5f);
    Image(Stretched(root, "Background"), background);
    return root;
}

engine::Text& Line(engine::GameObject& screen, const char* name, const char* text, float y, float size,
                   const engine::Color& color) {
    return Label(Box(screen, name, CENTER, {0.0f, y}, {1000.0f, size * 1.6f}), text, size, color);
}

engine::Button& WideButton(engine::GameObject& screen, const char* name, const char* text, float y) {
    engine::GameObject& g = Box(screen, name, CENTER, {0.0f, y}, {BUTTON_WIDTH, BUTTON_HEIGHT});
    Fill(g, BUTTON, BUTTON_HEIGHT * 0.5f);
    auto* button = g.AddComponent<engine::Button>();
    Label(Stretched(g, "Label"), text, 64.0f, ON_BUTTON);
    return *button;
}

}  // namespace game::SimpleScreen
