#include "game/settings/RelaxedMark.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontSet.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/settings/Settings.h"

namespace game::RelaxedMark {

void Follow(engine::RectTransform& levelGroup, const engine::Text* levelText) {
    engine::GameObject& group = levelGroup.GetGameObject();
    engine::GameObject* mark = group.Find(NAME);
    if (!mark && Settings::RelaxedPace()) {
        engine::Engine& e = group.GetEngine();
        mark = e.CreateGameObject(NAME, &group);
        engine::RectTransform& rt = engine::RectTransform::Of(*mark);
        const engine::Vector2 size = levelGroup.SizeDelta();
        rt.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rt.SetPivot({0.5f, 1.0f});
        rt.SetSizeDelta({size.x * 0.8f, size.y * 0.6f});
        rt.SetAnchoredPosition({0.0f, -10.0f});
        auto* back = mark->AddComponent<engine::UIImage>();
        const engine::UIImage* chip = group.GetComponent<engine::UIImage>();
        back->SetColor(chip ? chip->GetColor() : engine::Color{0.05f, 0.07f, 0.19f, 0.92f});
        back->SetShape(engine::ShapeKind::RoundedRect, size.y * 0.3f);
        back->SetRaycastTarget(false);
        engine::GameObject* label = e.CreateGameObject("Label", mark);
        engine::RectTransform& lrt = engine::RectTransform::Of(*label);
        lrt.SetAnchors({0, 0}, {1, 1});
        lrt.SetSizeDelta({0, 0});
        auto* text = label->AddComponent<engine::Text>();
        text->SetText(TEXT);
        text->SetFontSize(size.y * 0.38f);
        text->SetFont(levelText ? levelText->Font() : engine::FONT_GAME);
        text->SetColor(levelText ? levelText->GetColor() : engine::Color::White());
        text->SetRaycastTarget(false);
    }
    if (mark) mark->SetActive(Settings::RelaxedPace());
}

}  // namespace game::RelaxedMark
