// One category of the menu's list: its name, its icon, and either the next level to play or,
// while the category is locked, the lock badge with its price. A click raises Clicked with the
// tile; what a click does is the list's business.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/content/Category.h"

namespace MainMenu {

class CategoryTileUI : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Event<CategoryTileUI*> Clicked;

    // Authored.
    void SetNameText(engine::Text* t) { _nameTxt = t; }
    void SetLevelText(engine::Text* t) { _lvlTxt = t; }
    void SetImage(engine::UIImage* i) { _img = i; }
    void SetLockGroup(engine::RectTransform* g) { _lockGroup = g; }

    const game::Category& Category() const { return _category; }
    // Stores the category and refreshes the tile from it and the stored progress.
    void SetCategory(const game::Category& value);

    void OnPointerClick() override { Clicked.Raise(this); }

    // Seconds the unlock takes: the padlock's badge opens out and goes, the level label pops in.
    static constexpr float UNLOCK_SECONDS = 0.45f;
    // After a purchase: shows the category open, with the unlock's little show.
    void PlayUnlock(const game::Category& value);

private:
    engine::Routine UnlockRoutine();

    engine::Ref<engine::Text> _nameTxt;
    engine::Ref<engine::Text> _lvlTxt;
    engine::Ref<engine::UIImage> _img;
    engine::Ref<engine::RectTransform> _lockGroup;
    game::Category _category;
};

}  // namespace MainMenu
