// The menu scene "MainMenu": a title, the coin counter with the rewarded-video button, sound and
// rating buttons, the category list, random game and daily quiz buttons and the privacy-policy
// link; the category list is a drag-scrolled grid of tiles over the same background. The shared
// daily reward panel opens over it when a reward is waiting.
#pragma once

#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/assets/Json.h"
#include "engine/core/Math.h"
#include "game/menus/MenuNames.h"

namespace engine {
class Scene;
}
namespace game {
class ContentReader;
}

namespace game::MainMenuScene {

// Object names the bot and tests look for.
using namespace MainMenu::MenuNames;

void Build(engine::Scene& scene);

// The menu's tunable values, the asset "MainMenu": the daily reward's coin burst, the curve of
// the coins' flight to the counter and how the counter counts.
struct Settings {
    engine::Vector2 velocityX, velocityY, scale, angularVelocity;  // the burst's start ranges
    engine::AnimationCurve coinCollectCurve;
    int maxInstantChange = 0;  // a balance change up to this many coins shows at once
    float changeSeconds = 0;   // a larger one counts through in this long

    // Throws engine::FormatError naming the file and the place of every problem.
    static constexpr const char* DEFAULT_NAME = "MainMenu";
    static std::shared_ptr<const Settings> Default();
    static Settings Read(const engine::Json& document, ContentReader& reader);
};

}  // namespace game::MainMenuScene
