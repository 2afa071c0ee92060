// The category list: one tile per category of "Categories", made once when the panel is created,
// in list order. A tap on an unlocked category starts its next level; on a locked one it buys the
// category when the balance covers the price (the player stays in the list, the tile now showing
// its level) and otherwise explains, in the shared pop-up, that diamonds are missing.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ShowHidable.h"

namespace MainMenu {

class CategoryTileUI;

class CategoriesPanel : public game::ShowHidable {
public:
    // A tile's object is named this and the category's name, for the bot and for tests.
    static constexpr const char* TILE_NAME_PREFIX = "Category ";
    static constexpr const char* NOT_ENOUGH_TITLE = "Diamonds?";
    static constexpr const char* NOT_ENOUGH_MESSAGE =
        "You don't have enough diamonds to Unlock this Category.Keep Playing to collect Diamonds";

    // Authored.
    void SetCategoryTileUIPrefab(engine::TemplateRef t) { _categoryTileUIPrefab = std::move(t); }
    void SetContent(engine::RectTransform* content) { _content = content; }

    const std::vector<engine::Ref<CategoryTileUI>>& Tiles() const { return _tiles; }

    void Awake() override;
    void OnDestroy() override;

    void CategoryTileUIOnClicked(CategoryTileUI* tile);

private:
    engine::TemplateRef _categoryTileUIPrefab;
    engine::Ref<engine::RectTransform> _content;
    std::vector<engine::Ref<CategoryTileUI>> _tiles;
};

}  // namespace MainMenu
