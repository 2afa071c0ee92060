#include "game/scenes/SimpleScreen.h"

#include "engine/core/Engine.h"
#include "engine/render/FontSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game::SimpleScreen {

using engine::GameObject;
using engine::RectTransform;

engine::GameObject& Screen(engine::Engine& engine, const std::string& name, engine::Color background) {
    GameObject& root = *engine.CreateGameObject(name);
    root.AddComponent<engine::Canvas>()->SetMatchWidthOrHeight(0.5f);
    GameObject& back = *engine.CreateGameObject("Background", &root);
    RectTransform& rt = RectTransform::Of(back);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    auto* image = back.AddComponent<engine::UIImage>();
    image->SetColor(background);
    image->SetRaycastTarget(false);
    return root;
}

engine::Text& Line(GameObject& screen, const std::string& name, const std::string& text, float y, float size,
                   engine::Color color) {
    GameObject& g = *screen.GetEngine().CreateGameObject(name, &screen);
    RectTransform& rt = RectTransform::Of(g);
    rt.SetSizeDelta({1000.0f, size * 1.6f});
    rt.SetAnchoredPosition({0.0f, y});
    auto* label = g.AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetFont(engine::FONT_GAME);
    label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
    label->SetRaycastTarget(false);
    return *label;
}

engine::Button& WideButton(GameObject& screen, const std::string& name, const std::string& text, float y) {
    GameObject& g = *screen.GetEngine().CreateGameObject(name, &screen);
    RectTransform& rt = RectTransform::Of(g);
    rt.SetSizeDelta({BUTTON_WIDTH, BUTTON_HEIGHT});
    rt.SetAnchoredPosition({0.0f, y});
    auto* face = g.AddComponent<engine::UIImage>();
    face->SetShape(engine::ShapeKind::RoundedRect, BUTTON_HEIGHT * 0.5f);
    face->SetColor(BUTTON);
    auto* button = g.AddComponent<engine::Button>();
    Line(g, "Label", text, 0.0f, 64.0f, ON_BUTTON);
    return *button;
}

}  // namespace game::SimpleScreen
