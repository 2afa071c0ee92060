#include "game/menus/CategoryTileUI.h"

#include <string>

#include "engine/core/GameObject.h"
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

}  // namespace MainMenu
