#include "game/scenes/MainScene.h"

#include <exception>
#include <vector>

#include "game/templates/BurstTemplate.h"

#include "engine/core/BuildBatch.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/FontSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/FieldSettings.h"
#include "game/gameplay/LevelManager.h"
#include "game/hud/FirstGameHint.h"
#include "game/hud/GamePlayPanel.h"
#include "game/hud/PausePanel.h"
#include "game/hud/PauseTriggers.h"
#include "game/hud/UIManager.h"
#include "game/content/ContentReader.h"
#include "game/content/ContentValues.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/templates/GamePlayPanelTemplate.h"
#include "game/templates/PausePanelTemplate.h"
#include "game/templates/ResultPanelsTemplate.h"
#include "game/scenes/RunSingletons.h"
#include "game/scenes/WarmAhead.h"
#include "game/scenes/SceneKit.h"
#include "game/gameplay/GroupTemplate.h"
#include "game/templates/TileTemplates.h"
#include "game/ui/PanelLook.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr int ORDER_TAP_BURST = 30;  // above the tiles and their break bursts
constexpr Color BUTTON_BACK{0.0f, 0.0f, 0.0f, 0.32f};
constexpr float SOUND_BUTTON_SIZE = game::PanelLook::TOP_BAR_BUTTON;  // left of the tile columns
// Beside the word pill's resting place, clear of the level and coin chips above it.
constexpr Vector2 SOUND_BUTTON_POSITION{92.0f, -290.0f};
// In the top bar's left corner, left of the tile columns (no tile is ever under it) and above
// the word pill's resting place.
constexpr float PAUSE_BUTTON_SIZE = 150.0f;  // 50 dp on a 360 dp-wide phone
constexpr Vector2 PAUSE_BUTTON_POSITION{92.0f, -110.0f};
constexpr const char* ICON_PAUSE = "\uF3E4";  // Material Design Icons "pause"
// Under the word pill's resting place; taps go through it to the tiles.
constexpr Vector2 HINT_POSITION{0.0f, -350.0f};
constexpr Vector2 HINT_SIZE{720.0f, 80.0f};  // between the sound button and the screen edge
constexpr float HINT_FONT_SIZE = 38.0f;
constexpr Color HINT_BACK{0.047f, 0.067f, 0.188f, 0.92f};  // the top bar's chips

GameObject& PauseButton(GameObject& canvas) {
    GameObject& button = Box(canvas, "PauseButton", TOP_LEFT, PAUSE_BUTTON_POSITION, {PAUSE_BUTTON_SIZE, PAUSE_BUTTON_SIZE});
    Fill(button, BUTTON_BACK).SetShape(engine::ShapeKind::Circle);
    button.AddComponent<engine::Button>();
    Label(Stretched(button, "Icon"), ICON_PAUSE, PAUSE_BUTTON_SIZE * 0.5f, Color::White(), engine::FONT_ICONS);
    return button;
}

void FirstGameHintLabel(GameObject& canvas) {
    GameObject& hint = Box(canvas, "FirstGameHint", TOP_CENTER, HINT_POSITION, HINT_SIZE);
    GameObject& label = Stretched(hint, "Label");
    Fill(label, HINT_BACK, HINT_SIZE.y * 0.5f).SetRaycastTarget(false);
    // Built showing, so its glyphs are warmed with the scene; it hides itself before it is drawn
    // when no game is under way yet.
    Label(Stretched(label, "Text"), FirstGameHint::TEXT, HINT_FONT_SIZE, Color::White());
    hint.AddComponent<FirstGameHint>()->SetLabel(&label);
}

// ---- reading "Main"

// Sane ranges: a camera that crawls or outruns every tap, a reward that floods the balance, a
// burst that stalls a frame are all content faults.
constexpr Limits CAMERA_SPEED{0.2, 20};        // world units a second
constexpr Limits COIN_REWARD{0, 1000};         // coins a word
constexpr Limits MAX_BURST_PARTICLES{1, 200};
constexpr double MAX_EFFECT_SECONDS = 10;
constexpr Limits EFFECT_SPEED{0, 50};
constexpr Limits EFFECT_SIZE{0.001, 5};
constexpr Limits EFFECT_GRAVITY{-100, 100};

MainScene::Settings::Burst ReadBurst(ContentReader& reader, const engine::Json& document, const char* key) {
    MainScene::Settings::Burst burst;
    const Place at(key);
    const engine::Json* json = reader.Object(document, key, "");
    if (!json) return burst;
    if (const engine::Json* colors = reader.List(*json, "colors", at)) {
        const Place place = at.Field("colors");
        if (colors->Size() != 2) reader.Problem(place, "expected two colours");
        for (size_t i = 0; i < colors->Size() && i < 2; ++i) {
            burst.colors[i] = ReadColorValue(reader, (*colors)[i], ContentReader::Item(place, i));
        }
    }
    burst.burstCount = reader.Int(*json, "burstCount", at, MAX_BURST_PARTICLES);
    burst.lifetime = ReadPositive(reader, *json, "lifetime", at, MAX_EFFECT_SECONDS);
    burst.speed = ReadSpan(reader, *json, "speed", at, EFFECT_SPEED);
    burst.size = ReadSpan(reader, *json, "size", at, EFFECT_SIZE);
    burst.gravity = reader.Number(*json, "gravity", at, EFFECT_GRAVITY);
    return burst;
}

// ---- templates

engine::TemplateRef MakeTapBurst(const char* name, const MainScene::Settings::Burst& burst) {
    return MakeBurstTemplate(name, BurstLook{burst.burstCount, burst.lifetime, burst.speed, burst.size, burst.gravity},
                             burst.colors[0], burst.colors[1], 0.8f, ORDER_TAP_BURST);
}

}  // namespace

std::shared_ptr<const MainScene::Settings> MainScene::Settings::Default() { return LoadAsset<Settings>(DEFAULT_NAME); }

MainScene::Settings MainScene::Settings::Read(const engine::Json& document, ContentReader& reader) {
    Settings s;
    s.minAndMaxSpeed = ReadSpan(reader, document, "_minAndMaxSpeed", "", CAMERA_SPEED);
    s.cameraSpeed = reader.Number(document, "cameraSpeed", "", CAMERA_SPEED);
    s.coinRewardForWord = reader.Int(document, "_coinRewardForWord", "", COIN_REWARD);
    s.tileSuccessEffect = ReadBurst(reader, document, "tileSuccessEffect");
    s.tileFailEffect = ReadBurst(reader, document, "tileFailEffect");
    return s;
}

namespace {

GameObject& PlayCanvas(engine::Engine& e, const char* name) {
    GameObject& canvas = AddCanvas(e, name);
    // The word and the chips stay over the field on any screen shape.
    canvas.GetComponent<engine::Canvas>()->SetMaxAspect(FieldSettings::PLAY_AREA_ASPECT);
    return canvas;
}

}  // namespace

void MainScene::WarmPanelsAhead(engine::Engine& e, int part) {
    if (!e.Atlas() || !e.DrawEveryFrame()) return;
    // Nothing made inside a batch wakes before the batch ends; the copy is gone by then.
    const engine::BuildBatch batch(e);
    GameObject& canvas = PlayCanvas(e, "PanelsWarmUp");
    canvas.GetComponent<engine::Canvas>()->GetRectTransform();  // lays out before its Awake
    if (part == 0) BuildGamePlayPanel(canvas);
    else Game::BuildResultPanels(canvas);
    WarmTreeAhead(canvas);
    e.DestroyImmediate(&canvas);
}

void MainScene::ReadContentAhead(engine::Engine& e) {
    if (!e.DrawEveryFrame()) return;
    try {
        ResourceManager::Categories();
    } catch (const std::exception&) {
        // Read again, and reported, where the game needs it.
    }
}

void MainScene::Build(engine::Scene&) {
    engine::Engine& e = engine::Engine::Current();
    const auto main = Settings::Default();
    const TileTemplates& templates = TileTemplates::For(FieldSettings::Default());

    // In a full run these come from the start-up scene and the copies remove themselves.
    BuildRunSingletons(e, main->coinRewardForWord);
    BuildPlay(e, *main, templates);
}

void MainScene::RehearseBuildAhead(engine::Engine& e) {
    if (!e.Atlas() || !e.DrawEveryFrame()) return;
    const engine::Scene& scene = e.ActiveScene();
    const size_t before = scene.Roots().size();
    // Nothing made inside a batch wakes before the batch ends; the copy is gone by then.
    const engine::BuildBatch batch(e);
    try {
        const TileTemplates& templates = TileTemplates::For(FieldSettings::Default());
        BuildPlay(e, *Settings::Default(), templates);
        // And a field's pieces, as its first frame of play makes them.
        for (const GroupTemplate& group : templates.Groups()) e.Instantiate(group.group);
        for (const engine::TemplateRef* piece : {&templates.DividerLine(), &templates.BreakEffect()})
            if (*piece) e.Instantiate(*piece);
    } catch (const std::exception&) {
        // Built again, and reported, where the game needs it.
    }
    std::vector<GameObject*> made;
    for (size_t i = before; i < scene.Roots().size(); ++i) made.push_back(scene.Roots()[i].get());
    for (GameObject* g : made) {
        // Its text too: the buttons and the panels the start-up's other pieces do not warm.
        if (auto* canvas = g->GetComponent<engine::Canvas>()) {
            canvas->GetRectTransform();  // lays out before its Awake
            WarmTreeAhead(*g);
        }
    }
    for (GameObject* g : made) e.DestroyImmediate(g);
}

void MainScene::BuildPlay(engine::Engine& e, const Settings& main, const TileTemplates& templates) {
    const FieldRig rig = BuildFieldRig(e, templates, main.cameraSpeed);

    GameObject& canvas = PlayCanvas(e, "Canvas");
    // Under the panel, so the presented word's dimming covers it too.
    GameObject& sound = SoundToggle(canvas, TOP_LEFT, SOUND_BUTTON_POSITION, SOUND_BUTTON_SIZE, BUTTON_BACK, 0.6f);
    GamePlayPanel* panel = BuildGamePlayPanel(canvas);
    if (FirstGameHint::Due()) FirstGameHintLabel(canvas);
    GameObject& pauseButton = PauseButton(canvas);
    panel->AddToTopBar(&engine::RectTransform::Of(sound));
    panel->AddToTopBar(&engine::RectTransform::Of(pauseButton));  // mirrored with the rest for left hands
    const Game::ResultPanels results = Game::BuildResultPanels(canvas);
    Game::PausePanel& pause = Game::BuildPausePanel(canvas);
    pauseButton.GetComponent<engine::Button>()->onClick.Add(&pause, &Game::PausePanel::OnClickPause);
    auto* triggers = e.CreateGameObject("PauseTriggers")->AddComponent<Game::PauseTriggers>();
    triggers->SetPausePanel(&pause);
    triggers->SetPauseButton(&pauseButton);
    auto* ui = e.CreateGameObject("UIManager")->AddComponent<Game::UIManager>();
    ui->SetGamePlayPanel(panel);
    ui->SetGameOverPanel(results.gameOver);
    ui->SetLevelCompletePanel(results.levelComplete);
    ui->SetDailyQuizCompletePanel(results.dailyQuizComplete);

    auto* level = e.CreateGameObject("LevelManager")->AddComponent<LevelManager>();
    level->SetTileGenerator(rig.generator);
    level->SetCameraController(rig.camera);
    level->SetMinAndMaxSpeed(main.minAndMaxSpeed);
    level->SetTileSuccessEffect(MakeTapBurst("TileSuccessEffect", main.tileSuccessEffect));
    level->SetTileFailEffect(MakeTapBurst("TileFailEffect", main.tileFailEffect));

    e.CreateGameObject(NAME)->AddComponent<MainScene>();
}

void MainScene::OnEnable() { LevelManager::GameResulted.Add(this, &MainScene::LevelManagerOnGameResulted); }

void MainScene::OnDisable() { LevelManager::GameResulted.Remove(this, &MainScene::LevelManagerOnGameResulted); }

void MainScene::LevelManagerOnGameResulted(bool success) {
    const LevelManager* manager = LevelManager::Instance();
    if (!manager) return;
    const char* outcome = success ? "Game won: " : "Game lost: ";
    const int words = manager->WordCompleteCount();
    const size_t of = manager->LevelWords().size();
    if (manager->GameLevelType() == MyGame::GameLevelType::DailyChallenge)
        engine::Log::Info(outcome, "daily quiz, ", words, " of ", of, " words");
    else
        engine::Log::Info(outcome, "level ", manager->Level(), ", ", words, " of ", of, " words");
}

}  // namespace game
