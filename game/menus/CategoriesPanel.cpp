#include "game/menus/CategoriesPanel.h"

#include "engine/app/Engine.h"
#include "engine/core/Errors.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/CategoryTileUI.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/ui/SharedUIManager.h"

namespace MainMenu {

void CategoriesPanel::Awake() {
    engine::RectTransform* content = _content.Get();
    if (!_categoryTileUIPrefab || !content)
        throw engine::InvalidOperationError("CategoriesPanel: the tile template and the content are authored");
    engine::Engine& e = GetGameObject().GetEngine();
    for (const game::Category& category : *game::ResourceManager::Categories()) {
        engine::GameObject* copy = e.Instantiate(_categoryTileUIPrefab, &content->GetGameObject());
        auto* tile = copy ? copy->GetComponent<CategoryTileUI>() : nullptr;
        if (!tile) throw engine::InvalidOperationError("CategoriesPanel: the tile template makes no CategoryTileUI");
        copy->SetName(TILE_NAME_PREFIX + category.name);
        tile->SetCategory(category);
        tile->Clicked.Add(this, &CategoriesPanel::CategoryTileUIOnClicked);
        _tiles.emplace_back(tile);
    }
}

void CategoriesPanel::OnDestroy() {
    for (const auto& tile : _tiles)
        if (CategoryTileUI* t = tile.Get()) t->Clicked.Remove(this, &CategoriesPanel::CategoryTileUIOnClicked);
}

void CategoriesPanel::CategoryTileUIOnClicked(CategoryTileUI* tile) {
    // A copy: writing the tile's category below replaces the one it holds.
    const game::Category c = tile->Category();
    if (game::ResourceManager::IsCategoryLocked(c.name)) {
        const int coins = game::ResourceManager::Coins();
        if (coins < c.lockDetails.value) {
            if (game::PopUpPanel* popUp = game::SharedUIManager::PopUpPanel())
                popUp->ShowAsInfo(NOT_ENOUGH_TITLE, NOT_ENOUGH_MESSAGE);
            return;
        }
        game::ResourceManager::SetCoins(coins - c.lockDetails.value);
        game::ResourceManager::SetCategoryLocked(c.name, false);
        tile->PlayUnlock(c);
        return;
    }
    MyGame::LoadGameData data;
    data.GameContinueType = MyGame::GameContinueType::New;
    data.GameLevelType = MyGame::GameLevelType::Level;
    data.Score = 0;
    data.id = c.name;
    MyGame::GameManager::LoadGame(data, false, 1.0f);
}

}  // namespace MainMenu
