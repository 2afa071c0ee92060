#include "game/scenes/SceneKit.h"

#include "game/settings/HighContrastLook.h"
#include "game/settings/Settings.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/CameraShake.h"
#include "game/gameplay/FieldSettings.h"
#include "game/gameplay/InputController.h"
#include "game/gameplay/TilesGenerator.h"
#include "game/templates/TileTemplates.h"
#include "game/common/SoundButton.h"
#include "game/records/ShareButton.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;

// The rig holds the depth so the camera itself rests at its local origin.
constexpr float CAMERA_DEPTH = -10.0f;
constexpr uint32_t ICON_VOLUME_HIGH = 0xF57E;  // Material Design Icons "volume-high"
constexpr uint32_t ICON_VOLUME_OFF = 0xF581;   // "volume-off"

}  // namespace

GameObject& Node(GameObject& parent, const char* name) {
    return *parent.GetEngine().CreateGameObject(name, &parent);
}

GameObject& Box(GameObject& parent, const char* name, const engine::Vector2& anchor, const engine::Vector2& position,
                const engine::Vector2& size) {
    GameObject& g = Node(parent, name);
    RectTransform& rt = RectTransform::Of(g);
    rt.SetAnchors(anchor, anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return g;
}

GameObject& Stretched(GameObject& parent, const char* name, float left, float right, float bottom, float top) {
    GameObject& g = Node(parent, name);
    Stretch(g, left, right, bottom, top);
    return g;
}

GameObject& AddCanvas(engine::Engine& engine, const char* name) {
    return engine.CreateGameObject(name)->AddComponent<engine::Canvas>()->GetGameObject();
}

RectTransform& Stretch(GameObject& g, float left, float right, float bottom, float top) {
    RectTransform& rt = RectTransform::Of(g);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({-(left + right), -(bottom + top)});
    rt.SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
    return rt;
}

RectTransform& Strip(GameObject& g, bool top, float inset, float height, float fromEdge) {
    RectTransform& rt = RectTransform::Of(g);
    const float y = top ? 1.0f : 0.0f;
    rt.SetAnchors({0, y}, {1, y});
    rt.SetPivot({0.5f, y});
    rt.SetSizeDelta({-2.0f * inset, height});
    rt.SetAnchoredPosition({0.0f, top ? -fromEdge : fromEdge});
    return rt;
}

engine::UIImage& Image(GameObject& g, const engine::Color& color, engine::ShapeKind shape, float param) {
    engine::UIImage& image = Fill(g, color);
    image.SetShape(shape, param);
    image.SetRaycastTarget(false);
    return image;
}

engine::UIImage& Fill(GameObject& g, const engine::Color& color, float radius) {
    auto* image = g.AddComponent<engine::UIImage>();
    image->SetShape(engine::ShapeKind::RoundedRect, radius);
    image->SetColor(color);
    return *image;
}

engine::Text& Label(GameObject& g, const char* text, float size, const engine::Color& color, int font) {
    auto* label = g.AddComponent<engine::Text>();
    label->SetText(std::string(text));
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetFont(font);
    label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
    label->SetRaycastTarget(false);
    return *label;
}

engine::Button& PillButton(GameObject& g, const engine::Color& face, const char* caption, float size,
                           const engine::Color& ink) {
    Fill(g, face, RectTransform::Of(g).SizeDelta().y * 0.5f);
    auto* button = g.AddComponent<engine::Button>();
    Label(Stretched(g, "Label"), caption, size, ink);
    return *button;
}

ShareButton& SharePillButton(GameObject& g, const engine::Color& face, float size, const engine::Color& ink,
                             engine::Function<std::string()> make) {
    engine::Button& button = PillButton(g, face, "Share", size, ink);
    auto* share = g.AddComponent<ShareButton>();
    share->SetCaption(g.Find("Label")->GetComponent<engine::Text>());
    share->SetTextMaker(std::move(make));
    button.onClick.Add(share, &ShareButton::OnClick);
    return *share;
}

void Diamond(GameObject& g, const engine::Color& coin, const engine::Color& shine, const engine::Vector2& size) {
    Image(g, coin, engine::ShapeKind::Diamond);
    Image(Box(g, "Shine", CENTER, {-size.x * 0.11f, size.y * 0.11f}, {size.x * 0.42f, size.y * 0.42f}), shine,
          engine::ShapeKind::Diamond);
}

GameObject& SoundToggle(GameObject& parent, const engine::Vector2& anchor, const engine::Vector2& position, float size,
                        const engine::Color& back, float iconScale) {
    GameObject& button = Box(parent, "SoundButton", anchor, position, {size, size});
    Fill(button, back).SetShape(engine::ShapeKind::Circle);
    button.AddComponent<engine::Button>();
    Label(Stretched(button, "Icon"), "", size * iconScale, engine::Color::White(), engine::FONT_ICONS);
    button.AddComponent<SoundButton>()->SetSoundEnableAndDisableSprites(
        {engine::Sprite::Glyph(engine::FONT_ICONS, ICON_VOLUME_HIGH, iconScale),
         engine::Sprite::Glyph(engine::FONT_ICONS, ICON_VOLUME_OFF, iconScale)});
    return button;
}

engine::TemplateRef ImageTemplate(const char* name, const engine::Color& color) {
    return engine::MakeTemplate(name, [name = std::string(name), color](GameObject* parent) {
        GameObject* g = engine::Engine::Current().CreateGameObject(name, parent);
        RectTransform::Of(*g);
        Image(*g, color);
        return g;
    });
}

FieldRig BuildFieldRig(engine::Engine& e, const TileTemplates& templates, float cameraSpeed) {
    const FieldSettings& field = templates.Settings();
    FieldRig rig;
    GameObject* rigObject = e.CreateGameObject("CameraRig");
    rigObject->GetTransform().SetPosition({0, 0, CAMERA_DEPTH});
    rig.camera = rigObject->AddComponent<CameraController>();
    rig.camera->SetSpeed(cameraSpeed);
    GameObject* cameraObject = e.CreateGameObject("Main Camera", rigObject);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetMain(true);
    camera->SetBackgroundColor(Settings::HighContrast() ? HighContrastLook::FIELD_BACKGROUND : field.background);
    // Fitted to the field's width, and no wider than the play area on a wide screen.
    camera->SetOrthographicSize(field.OrthographicSize(e.ScreenWidth(), e.ScreenHeight()));
    auto* shake = cameraObject->AddComponent<CameraShake>();
    shake->SetProperties(field.shake);
    rig.camera->SetShaker(shake);

    e.CreateGameObject("InputController")->AddComponent<InputController>();

    GameObject* generatorObject = e.CreateGameObject("TilesGenerator");
    GameObject* start = e.CreateGameObject("StartPoint", generatorObject);
    // Just inside the camera's view, whatever the screen's shape: lower and the first group is
    // removed as soon as it is made; higher and the field starts with a gap.
    start->GetTransform().SetPosition(
        {0, field.StartY(camera->GetTransform().Position().y, camera->OrthographicSize()), 0});
    rig.generator = generatorObject->AddComponent<TilesGenerator>();
    rig.generator->SetGroupPrefabs(templates.Groups());
    rig.generator->SetLetterSelectProbabilities(field.letterSelectProbabilities);
    rig.generator->SetTilesDistanceRange(field.tilesDistanceRange);
    rig.generator->SetFrontCoverageMargin(field.frontCoverageMargin);
    rig.generator->SetStartPoint(start);
    rig.generator->SetDividerLinePrefab(templates.DividerLine());
    return rig;
}

}  // namespace game
