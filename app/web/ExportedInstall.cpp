// Where the menu's Install button stands, for a page script (the browser test offers an install
// with a stand-in event and taps the button with real touch events).
#include <emscripten/emscripten.h>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/MenuNames.h"

// 1 with the button's centre in xy, in drawable pixels from the canvas's bottom-left corner (as
// the bot's taps); 0 while no Install button is shown.
extern "C" EMSCRIPTEN_KEEPALIVE int wg_install_button(float* xy) {
    engine::Engine* const engine = engine::Engine::CurrentOrNull();
    engine::GameObject* button = engine ? engine->Find(MainMenu::MenuNames::INSTALL_BUTTON) : nullptr;
    if (!button || !button->ActiveInHierarchy()) return 0;
    const engine::Vector2 at = engine::RectTransform::Of(*button).Quad().center;
    xy[0] = at.x;
    xy[1] = at.y;
    return 1;
}
