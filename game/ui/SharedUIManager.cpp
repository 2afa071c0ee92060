#include "game/ui/SharedUIManager.h"

namespace game {
LoadingPanel* SharedUIManager::LoadingPanel() {
    const SharedUIManager* m = Instance();
    return m ? m->_loadingPanel.Get() : nullptr;
}
RatingPopUp* SharedUIManager::RatingPopUp() {
    const SharedUIManager* m = Instance();
    return m ? m->_ratingPopUp.Get() : nullptr;
}
ShowHidable* SharedUIManager::DailyRewardPanel() {
    const SharedUIManager* m = Instance();
    return m ? m->_dailyRewardPanel.Get() : nullptr;
}
ConsentPanel* SharedUIManager::ConsentPanel() {
    const SharedUIManager* m = Instance();
    return m ? m->_consentPanel.Get() : nullptr;
}
PopUpPanel* SharedUIManager::PopUpPanel() {
    const SharedUIManager* m = Instance();
    return m ? m->_popUpPanel.Get() : nullptr;
}
SettingsPanel* SharedUIManager::SettingsPanel() {
    const SharedUIManager* m = Instance();
    return m ? m->_settingsPanel.Get() : nullptr;
}

}  // namespace game
