/*
 * Decides one menu action from scratch at each call, keeping no state of its own. The layers are
 * asked from the front backwards: loading screen, daily reward, pop-up, category list, then the
 * menu's own buttons. The first layer that is up settles the answer, which may be to wait. Asked
 * again every frame, it works through a whole sequence such as opening the list, dragging it and
 * tapping a tile.
 */
#include "game/bot/MenuBot.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/menus/CategoriesPanel.h"
#include "game/menus/CategoryTileUI.h"
#include "game/menus/MainMenuPanel.h"
#include "game/menus/MenuNames.h"
#include "game/menus/UIManager.h"
#include "game/progress/ResourceManager.h"
#include "game/ui/SharedUIManager.h"

namespace MainMenu {
namespace {

bool Settled(const game::ShowHidable* panel) { return panel && panel->CurrentShowState() == game::ShowState::Show; }
// Neither a null panel nor a hidden one counts as moving, so callers need no check of their own
// before asking.
bool Moving(const game::ShowHidable* panel) {
    return panel && panel->Showing() && panel->CurrentShowState() != game::ShowState::Show;
}

// Null passes through, and an unusable button becomes null; a move built on it has no tap, which
// the caller takes as nothing to do.
engine::GameObject* Usable(engine::GameObject* g) {
    const auto* button = g ? g->GetComponent<engine::Button>() : nullptr;
    return button && g->ActiveInHierarchy() && button->IsInteractable() ? g : nullptr;
}

engine::GameObject* Named(const engine::Engine& engine, const char* name) { return Usable(engine.Find(name)); }

// The first shown button of the shared pop-up: its way back, or "Ok" alone.
engine::GameObject* PopUpAnswer(const game::PopUpPanel& popUp) {
    for (const auto& b : popUp.Buttons())
        if (engine::Button* button = b.Get(); button && button->GetGameObject().ActiveSelf())
            return &button->GetGameObject();
    return nullptr;
}

// An unknown name is refused. A locked category counts as playable when the balance covers its
// price exactly: at a price of 50, 50 coins are enough and 49 are not.
bool CanPlay(const std::string& category) {
    const auto categories = game::ResourceManager::Categories();
    const game::Category* c = categories->Find(category);
    if (!c) return false;
    return !game::ResourceManager::IsCategoryLocked(category) || game::ResourceManager::Coins() >= c->lockDetails.value;
}

// Tap the tile once it lies wholly in the list's view; otherwise drag the list toward it.
MenuBot::Move TowardTile(CategoriesPanel& list, const std::string& category) {
    MenuBot::Move move;
    CategoryTileUI* tile = nullptr;
    for (const auto& t : list.Tiles())
        if (t && t->Category().name == category) tile = t.Get();
    auto* scroll = list.GetGameObject().GetComponentInChildren<engine::ScrollRect>();
    if (!tile || !scroll) return move;
    if (scroll->Dragging() || scroll->Velocity() != 0.0f) return move;  // let it come to rest
    const engine::Rect view = engine::RectTransform::Of(scroll->GetGameObject()).ScreenRect();
    const engine::Rect at = engine::RectTransform::Of(tile->GetGameObject()).ScreenRect();
    if (at.y >= view.y && at.y + at.height <= view.y + view.height) {
        move.tap = &tile->GetGameObject();
        return move;
    }
    // Slow enough that the list barely glides on; at most half the view at a time.
    const float wanted = (view.y + view.height * 0.5f) - (at.y + at.height * 0.5f);
    // Take a view from y 0 to 800 and a tile centred at -250. The wanted shift is 650, cut to 400,
    // so the finger goes from y 200 to 600. Centring the stroke on the view keeps both ends at
    // least a quarter of its height from the edges. Later calls drag again until the tile fits.
    const float step = std::clamp(wanted, -view.height * 0.5f, view.height * 0.5f);
    move.drag = true;
    move.from = {view.x + view.width * 0.5f, view.y + view.height * 0.5f - step * 0.5f};
    move.to = {move.from.x, move.from.y + step};
    return move;
}

MenuBot::Move Tap(engine::GameObject* target) {
    MenuBot::Move move;
    move.tap = target;
    return move;
}

}  // namespace

MenuBot::Move MenuBot::Next(const engine::Engine& engine, const Wish& wish) {
    const UIManager* menu = UIManager::Instance();
    if (!menu) return {};
    // A loading panel blocks everything beneath it both while it moves and while it is at rest.
    if (Moving(game::SharedUIManager::LoadingPanel()) || Settled(game::SharedUIManager::LoadingPanel())) return {};
    game::ShowHidable* reward = game::SharedUIManager::DailyRewardPanel();
    if (reward && reward->Showing()) {
        if (Settled(reward)) return Tap(Named(engine, MenuNames::COLLECT_BUTTON));
        return {};
    }
    if (const game::PopUpPanel* popUp = game::SharedUIManager::PopUpPanel(); popUp && popUp->Showing())
        return Settled(popUp) ? Tap(PopUpAnswer(*popUp)) : Move{};

    CategoriesPanel* list = menu->CategoriesPanel();
    if (Moving(list)) return {};
    // A category takes precedence over the daily quiz when both are wished for. If it cannot be
    // played, an open list is left by its back button, and the choice falls through to the buttons
    // below.
    const bool wantsCategory = !wish.category.empty() && CanPlay(wish.category);
    if (list && list->Showing()) {
        if (wantsCategory) return TowardTile(*list, wish.category);
        return Tap(Named(engine, MenuNames::BACK_BUTTON));
    }
    if (wantsCategory) return Tap(Named(engine, MenuNames::CATEGORIES_BUTTON));
    if (wish.daily)
        if (engine::GameObject* quiz = Named(engine, MenuNames::DAILY_BUTTON)) return Tap(quiz);
    return Tap(Named(engine, MenuNames::RANDOM_BUTTON));
}

}  // namespace MainMenu
