// The root of the menu scene: holds its two panels and, when the scene is created with a daily
// reward waiting, offers it in the shared daily reward panel.
// The name is kept as the game's description spells it: see docs/GLOSSARY.md.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/menus/CategoriesPanel.h"
#include "game/menus/MainMenuPanel.h"

namespace MainMenu {

class UIManager : public engine::Component {
public:
    // The menu of the current menu scene; set at creation, never cleared (reads null once gone).
    static UIManager* Instance() { return _instance.Get(); }

    // Authored.
    void SetCategoriesPanel(MainMenu::CategoriesPanel* p) { _categoriesPanel = p; }
    void SetMainMenuPanel(MainMenu::MainMenuPanel* p) { _mainMenuPanel = p; }

    MainMenu::CategoriesPanel* CategoriesPanel() const { return _categoriesPanel.Get(); }
    MainMenu::MainMenuPanel* MainMenuPanel() const { return _mainMenuPanel.Get(); }

    void Awake() override;

private:
    static inline engine::Ref<UIManager> _instance;
    engine::Ref<MainMenu::CategoriesPanel> _categoriesPanel;
    engine::Ref<MainMenu::MainMenuPanel> _mainMenuPanel;
};

}  // namespace MainMenu
