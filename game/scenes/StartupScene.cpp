#include "game/scenes/StartupScene.h"

#include "engine/app/Engine.h"
#include "game/progress/Splash.h"
#include "game/templates/GamePlayPanelTemplate.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/RunSingletons.h"
#include "game/scenes/SimpleScreen.h"
#include "game/scenes/WarmAhead.h"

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
    // The run's own panels, a panel a frame: a page's start loads this scene without warming its
    // text, which with theirs would make one long task (elsewhere they are warm already).
    splash->DoAheadWhile([&e, next = size_t{0}]() mutable { return WarmRunPanelAhead(e, next++); });
    // Long before the menu, so that the first game does not open with a hitch; in parts, so that
    // no frame of a slow phone's start is long.
    for (int part = 0; part < PlayGlyphs::ANY_LEVEL_PARTS; ++part)
        splash->DoAhead([&e, part] { WarmPlayGlyphsAhead(e, part); });
    for (int part = 0; part < PlayGlyphs::WORD_LETTER_PARTS; ++part) splash->DoAhead([&e, part] { WarmWordLettersAhead(e, part); });
    for (int part = 0; part < MainScene::WARM_PANEL_PARTS; ++part)
        splash->DoAhead([&e, part] { MainScene::WarmPanelsAhead(e, part); });
    splash->DoAhead([&e] { MainScene::ReadContentAhead(e); });
    splash->DoAhead([&e] { MainScene::RehearseBuildAhead(e); });
}

}  // namespace game::StartupScene
