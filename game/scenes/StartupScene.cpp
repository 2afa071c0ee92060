#include "game/scenes/StartupScene.h"

#include "engine/app/Engine.h"
#include "game/progress/Splash.h"
#include "game/templates/GamePlayPanelTemplate.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/RunSingletons.h"
#include "game/scenes/SimpleScreen.h"

namespace game::StartupScene {

namespace {
// The menu's deep indigo, as the loading cover and the web page are: one colour from the page's
// first paint to the menu.
constexpr engine::Color BACKGROUND{0.165f, 0.133f, 0.447f, 1.0f};
constexpr engine::Color TITLE{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void Build(engine::Scene&) {
    engine::Engine& e = engine::Engine::Current();
    const auto main = MainScene::Settings::Default();
    BuildRunSingletons(e, main->coinRewardForWord);
    engine::GameObject& screen = SimpleScreen::Screen(e, "StartupScreen", BACKGROUND);
    SimpleScreen::Line(screen, "Title", "Word Rush", 120.0f, 130.0f, TITLE);
    Splash* splash = e.CreateGameObject("Splash")->AddComponent<Splash>();
    // Long before the menu, so that the first game does not open with a hitch.
    splash->DoAhead([&e] { WarmPlayGlyphsAhead(e); });
    splash->DoAhead([&e] { MainScene::WarmPanelsAhead(e); });
    splash->DoAhead([&e] { MainScene::ReadContentAhead(e); });
}

}  // namespace game::StartupScene
