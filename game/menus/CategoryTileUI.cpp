#include "game/menus/CategoryTileUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/FontSet.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/progress/ResourceManager.h"

namespace MainMenu {

void CategoryTileUI::SetCategory(const game::Category& value) {
    _category = value;
    if (engine::Text* name = _nameTxt.Get()) name->SetText(value.name);
    if (engine::Text* level = _lvlTxt.Get())
        level->SetText("Level " + std::to_string(game::ResourceManager::GetLevelForId(value.name)));
    if (engine::UIImage* image = _img.Get())
        image->SetSprite(engine::Sprite::Glyph(engine::FONT_ICONS, value.icon.codepoint, 1.0f));
    const bool locked = game::ResourceManager::IsCategoryLocked(value.name);
    if (engine::Text* level = _lvlTxt.Get()) level->GetGameObject().SetActive(!locked);
    engine::RectTransform* badge = _lockGroup.Get();
    if (!badge) return;
    badge->GetGameObject().SetActive(locked);
    if (!locked) return;
    engine::GameObject& g = badge->GetGameObject();
    engine::Text* price = g.GetComponent<engine::Text>();
    if (!price) price = g.GetComponentInChildren<engine::Text>(true);
    if (price) price->SetText(std::to_string(value.lockDetails.value));
}

void CategoryTileUI::PlayUnlock(const game::Category& value) {
    engine::RectTransform* badge = _lockGroup.Get();
    SetCategory(value);
    if (!badge || !_lvlTxt) return;
    // Back on for its way out; SetCategory has already put the tile in its open state.
    badge->GetGameObject().SetActive(true);
    StartCoroutine(UnlockRoutine());
}

engine::Routine CategoryTileUI::UnlockRoutine() {
    for (float t = 0.0f; t < UNLOCK_SECONDS; t += engine::Time::DeltaTime()) {
        const float n = t / UNLOCK_SECONDS;
        if (engine::RectTransform* badge = _lockGroup.Get()) {
            const float open = 1.0f + 0.35f * n;
            badge->GetTransform().SetLocalScale({open, open, 1.0f});
            if (n > 0.6f) badge->GetGameObject().SetActive(false);
        }
        if (engine::Text* level = _lvlTxt.Get()) {
            // Pops in with a touch of overshoot.
            const float s = n < 0.7f ? 1.15f * n / 0.7f : 1.15f - 0.15f * (n - 0.7f) / 0.3f;
            level->GetGameObject().GetTransform().SetLocalScale({s, s, 1.0f});
        }
        co_await engine::NextFrame();
    }
    if (engine::RectTransform* badge = _lockGroup.Get()) {
        badge->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        badge->GetGameObject().SetActive(false);
    }
    if (engine::Text* level = _lvlTxt.Get()) level->GetGameObject().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace MainMenu
