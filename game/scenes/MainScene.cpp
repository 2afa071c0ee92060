#include "game/scenes/MainScene.h"

#include "game/scenes/BurstTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/FontSet.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/CameraShake.h"
#include "game/gameplay/FieldSettings.h"
#include "game/gameplay/InputController.h"
#include "game/gameplay/LevelManager.h"
#include "game/gameplay/TilesGenerator.h"
#include "game/hud/UIManager.h"
#include "game/progress/ContentReader.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/scenes/GamePlayPanelTemplate.h"
#include "game/scenes/ResultPanelsTemplate.h"
#include "game/scenes/RunSingletons.h"
#include "game/scenes/TileTemplates.h"
#include "game/ui/SoundButton.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr float CAMERA_DEPTH = -10.0f;
constexpr int ORDER_TAP_BURST = 30;  // above the tiles and their break bursts
constexpr Color BUTTON_BACK{0.0f, 0.0f, 0.0f, 0.32f};
constexpr uint32_t ICON_VOLUME_HIGH = 0xF57E;  // Material Design Icons "volume-high"
constexpr uint32_t ICON_VOLUME_OFF = 0xF581;   // "volume-off"
constexpr float SOUND_BUTTON_SIZE = 150.0f;  // 50 dp on a 360 dp-wide phone, left of the tile columns
// Beside the word pill's resting place, clear of the level and coin chips above it.
constexpr Vector2 SOUND_BUTTON_POSITION{92.0f, -290.0f};

// ---- reading "Main"

Vector2 ReadPair(ContentReader& reader, const nlohmann::json& parent, const std::string& key,
                 const std::string& place) {
    const nlohmann::json* list = reader.List(parent, key, place);
    if (!list) return {};
    if (list->size() != 2 || !(*list)[0].is_number() || !(*list)[1].is_number()) {
        reader.Problem(ContentReader::Field(place, key), "expected two numbers");
        return {};
    }
    return {(*list)[0].get<float>(), (*list)[1].get<float>()};
}

float ReadPositive(ContentReader& reader, const nlohmann::json& parent, const std::string& key,
                   const std::string& place) {
    const float v = reader.Number(parent, key, place);
    if (!(v > 0.0f)) reader.Problem(ContentReader::Field(place, key), "must be positive");
    return v;
}

MainScene::Settings::Burst ReadBurst(ContentReader& reader, const nlohmann::json& document, const std::string& key) {
    MainScene::Settings::Burst burst;
    const nlohmann::json* json = reader.Object(document, key, "");
    if (!json) return burst;
    if (const nlohmann::json* colors = reader.List(*json, "colors", key)) {
        const std::string place = ContentReader::Field(key, "colors");
        if (colors->size() != 2) reader.Problem(place, "expected two colours");
        for (size_t i = 0; i < colors->size() && i < 2; ++i) {
            const std::string at = ContentReader::Item(place, i);
            const std::string text = reader.TextValue((*colors)[i], at);
            if (!text.empty() && !Color::FromHex(text.c_str(), burst.colors[i]))
                reader.Problem(at, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
        }
    }
    burst.burstCount = reader.Int(*json, "burstCount", key);
    if (burst.burstCount < 1) reader.Problem(ContentReader::Field(key, "burstCount"), "must be 1 or more");
    burst.lifetime = ReadPositive(reader, *json, "lifetime", key);
    burst.speed = ReadPair(reader, *json, "speed", key);
    burst.size = ReadPair(reader, *json, "size", key);
    burst.gravity = reader.Number(*json, "gravity", key);
    return burst;
}

// ---- templates

engine::TemplateRef MakeTapBurst(const char* name, const MainScene::Settings::Burst& burst) {
    return MakeBurstTemplate(name, BurstLook{burst.burstCount, burst.lifetime, burst.speed, burst.size, burst.gravity},
                             burst.colors[0], burst.colors[1], 0.8f, ORDER_TAP_BURST);
}

// ---- the scene's parts

CameraController* BuildCamera(engine::Engine& e, const FieldSettings& field, const MainScene::Settings& main) {
    // The rig travels; the camera below it shakes about its own resting place.
    GameObject* rig = e.CreateGameObject("CameraRig");
    rig->GetTransform().SetPosition({0, 0, CAMERA_DEPTH});
    auto* controller = rig->AddComponent<CameraController>();
    controller->SetSpeed(main.cameraSpeed);
    GameObject* cameraObject = e.CreateGameObject("Main Camera", rig);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetMain(true);
    camera->SetBackgroundColor(field.background);
    camera->SetOrthographicSize(field.OrthographicSize(e.ScreenWidth(), e.ScreenHeight()));
    auto* shake = cameraObject->AddComponent<CameraShake>();
    shake->SetProperties(field.shake);
    controller->SetShaker(shake);
    return controller;
}

TilesGenerator* BuildField(engine::Engine& e, const TileTemplates& templates, const engine::Camera& view) {
    const FieldSettings& field = templates.Settings();
    GameObject* generatorObject = e.CreateGameObject("TilesGenerator");
    GameObject* start = e.CreateGameObject("StartPoint", generatorObject);
    // Just inside the camera's view, whatever the screen's shape: lower and the first group is
    // removed as soon as it is made; higher and the field starts with a gap.
    start->GetTransform().SetPosition({0, field.StartY(view.GetTransform().Position().y, view.OrthographicSize()), 0});
    auto* generator = generatorObject->AddComponent<TilesGenerator>();
    generator->SetGroupPrefabs(templates.Groups());
    generator->SetLetterSelectProbabilities(field.letterSelectProbabilities);
    generator->SetTilesDistanceRange(field.tilesDistanceRange);
    generator->SetStartPoint(start);
    generator->SetDividerLinePrefab(templates.DividerLine());
    return generator;
}

void BuildSoundButton(engine::Engine& e, GameObject& canvas) {
    GameObject* button = e.CreateGameObject("SoundButton", &canvas);
    engine::RectTransform& rt = engine::RectTransform::Of(*button);
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetSizeDelta({SOUND_BUTTON_SIZE, SOUND_BUTTON_SIZE});
    rt.SetAnchoredPosition(SOUND_BUTTON_POSITION);
    auto* back = button->AddComponent<engine::UIImage>();
    back->SetShape(engine::ShapeKind::Circle);
    back->SetColor(BUTTON_BACK);
    button->AddComponent<engine::Button>();
    GameObject* icon = e.CreateGameObject("Icon", button);
    engine::RectTransform& iconRect = engine::RectTransform::Of(*icon);
    iconRect.SetAnchors({0, 0}, {1, 1});
    iconRect.SetSizeDelta({0, 0});
    auto* glyph = icon->AddComponent<engine::Text>();
    glyph->SetFont(engine::FONT_ICONS);
    glyph->SetFontSize(SOUND_BUTTON_SIZE * 0.6f);
    glyph->SetRaycastTarget(false);
    button->AddComponent<SoundButton>()->SetSoundEnableAndDisableSprites(
        {engine::Sprite::Glyph(engine::FONT_ICONS, ICON_VOLUME_HIGH, 0.6f),
         engine::Sprite::Glyph(engine::FONT_ICONS, ICON_VOLUME_OFF, 0.6f)});
}

// Closes the builder's batch however the build ends, so a content error leaves no batch open.
struct BatchScope {
    explicit BatchScope(engine::Engine& engine) : e(engine) { e.BeginBatch(); }
    ~BatchScope() { e.EndBatch(); }
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;
    engine::Engine& e;
};


}  // namespace

std::shared_ptr<const MainScene::Settings> MainScene::Settings::Default() { return LoadAsset<Settings>(DEFAULT_NAME); }

MainScene::Settings MainScene::Settings::Read(const nlohmann::json& document, ContentReader& reader) {
    Settings s;
    s.minAndMaxSpeed = ReadPair(reader, document, "_minAndMaxSpeed", "");
    if (!(s.minAndMaxSpeed.x > 0.0f) || !(s.minAndMaxSpeed.y >= s.minAndMaxSpeed.x))
        reader.Problem("_minAndMaxSpeed", "expected a positive slowest speed and a fastest one no slower");
    s.cameraSpeed = ReadPositive(reader, document, "cameraSpeed", "");
    s.coinRewardForWord = reader.Int(document, "_coinRewardForWord", "");
    if (s.coinRewardForWord < 0) reader.Problem("_coinRewardForWord", "must be 0 or more");
    s.tileSuccessEffect = ReadBurst(reader, document, "tileSuccessEffect");
    s.tileFailEffect = ReadBurst(reader, document, "tileFailEffect");
    return s;
}

void MainScene::Build(engine::Scene&) {
    engine::Engine& e = engine::Engine::Current();
    const auto main = Settings::Default();
    const TileTemplates templates(FieldSettings::Default());

    const BatchScope batch(e);
    // In a full run these come from the start-up scene and the copies remove themselves.
    BuildRunSingletons(e, main->coinRewardForWord);
    CameraController* camera = BuildCamera(e, templates.Settings(), *main);
    e.CreateGameObject("InputController")->AddComponent<InputController>();
    TilesGenerator* generator = BuildField(e, templates, *camera->GetGameObject().GetComponentInChildren<engine::Camera>(true));

    auto* canvasComponent = e.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    // The word and the chips stay over the field on any screen shape.
    canvasComponent->SetMaxAspect(FieldSettings::PLAY_AREA_ASPECT);
    GameObject* canvas = &canvasComponent->GetGameObject();
    // Under the panel, so the presented word's dimming covers it too.
    BuildSoundButton(e, *canvas);
    GamePlayPanel* panel = BuildGamePlayPanel(*canvas);
    const Game::ResultPanels results = Game::BuildResultPanels(*canvas);
    auto* ui = e.CreateGameObject("UIManager")->AddComponent<Game::UIManager>();
    ui->SetGamePlayPanel(panel);
    ui->SetGameOverPanel(results.gameOver);
    ui->SetLevelCompletePanel(results.levelComplete);
    ui->SetDailyQuizCompletePanel(results.dailyQuizComplete);

    auto* level = e.CreateGameObject("LevelManager")->AddComponent<LevelManager>();
    level->SetTileGenerator(generator);
    level->SetCameraController(camera);
    level->SetMinAndMaxSpeed(main->minAndMaxSpeed);
    level->SetTileSuccessEffect(MakeTapBurst("TileSuccessEffect", main->tileSuccessEffect));
    level->SetTileFailEffect(MakeTapBurst("TileFailEffect", main->tileFailEffect));

    e.CreateGameObject(NAME)->AddComponent<MainScene>();
}

std::string MainScene::ResultLine(const LevelManager& manager, bool success) {
    const std::string game = manager.GameLevelType() == MyGame::GameLevelType::DailyChallenge
                                 ? std::string("daily quiz")
                                 : "level " + std::to_string(manager.Level());
    return std::string(success ? "Game won: " : "Game lost: ") + game + ", " +
           std::to_string(manager.WordCompleteCount()) + " of " + std::to_string(manager.LevelWords().size()) +
           " words";
}

void MainScene::OnEnable() { LevelManager::GameResulted.Add(this, &MainScene::LevelManagerOnGameResulted); }

void MainScene::OnDisable() { LevelManager::GameResulted.Remove(this, &MainScene::LevelManagerOnGameResulted); }

void MainScene::LevelManagerOnGameResulted(bool success) {
    if (const LevelManager* manager = LevelManager::Instance()) engine::Log::Info(ResultLine(*manager, success));
}

}  // namespace game
