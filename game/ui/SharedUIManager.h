// Holds the panels every scene shares (loading screen, rating pop-up, daily reward, consent,
// generic pop-up). A singleton: the first one built serves the whole run and its panels live
// under its object, which survives scene loads. The statics read null without an instance.
#pragma once

#include "engine/core/Ref.h"
#include "game/progress/Singleton.h"
#include "game/ui/ConsentPanel.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/PopUpPanel.h"
#include "game/ui/RatingPopUp.h"
#include "game/settings/SettingsPanel.h"
#include "game/ui/ShowHidable.h"

namespace game {

class SharedUIManager : public Singleton<SharedUIManager> {
public:
    static game::LoadingPanel* LoadingPanel();
    static game::RatingPopUp* RatingPopUp();
    // The daily reward panel is the menus' own class; held here as the panel it is.
    static ShowHidable* DailyRewardPanel();
    static game::ConsentPanel* ConsentPanel();
    static game::PopUpPanel* PopUpPanel();
    static game::SettingsPanel* SettingsPanel();

    // Authored.
    void SetLoadingPanel(game::LoadingPanel* p) { _loadingPanel = p; }
    void SetRatingPopUp(game::RatingPopUp* p) { _ratingPopUp = p; }
    void SetDailyRewardPanel(ShowHidable* p) { _dailyRewardPanel = p; }
    void SetConsentPanel(game::ConsentPanel* p) { _consentPanel = p; }
    void SetPopUpPanel(game::PopUpPanel* p) { _popUpPanel = p; }
    void SetSettingsPanel(game::SettingsPanel* p) { _settingsPanel = p; }

private:
    engine::Ref<game::LoadingPanel> _loadingPanel;
    engine::Ref<game::RatingPopUp> _ratingPopUp;
    engine::Ref<ShowHidable> _dailyRewardPanel;
    engine::Ref<game::ConsentPanel> _consentPanel;
    engine::Ref<game::PopUpPanel> _popUpPanel;
    engine::Ref<game::SettingsPanel> _settingsPanel;
};

}  // namespace game
