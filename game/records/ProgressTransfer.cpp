#include "game/records/ProgressTransfer.h"

#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/Sharer.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "game/progress/GameManager.h"
#include "game/progress/SceneNames.h"
#include "game/records/ProgressCode.h"
#include "game/ui/PopUpPanel.h"
#include "game/ui/SharedUIManager.h"

namespace game {

void ProgressTransfer::Tell(const char* title, const std::string& message) {
    _lastAnswer = title;
    engine::Log::Info("Progress transfer: ", title);
    if (PopUpPanel* popUp = SharedUIManager::PopUpPanel(); popUp && !popUp->Showing()) popUp->ShowAsInfo(title, message);
}

void ProgressTransfer::OnClickCopy() {
    engine::PrefStore& store = GetGameObject().GetEngine().Prefs();
    const std::string code = ProgressCode::Encode(store.Entries());
    engine::Sharer* sharer = engine::Sharer::Installed();
    const auto outcome = sharer ? sharer->Share(code) : engine::Sharer::Outcome::Failed;
    if (outcome == engine::Sharer::Outcome::Failed) {
        Tell("Cannot copy here", "This device has no clipboard for the code.");
        return;
    }
    Tell(outcome == engine::Sharer::Outcome::Copied ? "Progress code copied" : "Progress code shared",
         "Paste it into Word Rush on your\nother device, in its settings.");
}

void ProgressTransfer::OnClickPaste() {
    std::string code;
    engine::Sharer* sharer = engine::Sharer::Installed();
    if (!sharer || !sharer->Paste(code)) {
        Tell("No code to paste", "Copy a progress code first,\nthen paste it here.");
        return;
    }
    std::vector<engine::PrefStore::Entry> entries;
    std::string error;
    if (!ProgressCode::Decode(code, entries, error)) {
        Tell("Not a progress code", error + "\nNothing was changed.");
        return;
    }
    PopUpPanel* popUp = SharedUIManager::PopUpPanel();
    if (!popUp || popUp->Showing()) return;
    _lastAnswer = "Replace your progress?";
    popUp->ShowAsConfirmation(_lastAnswer,
                              "The code holds:\n" + ProgressCode::Summary(entries) +
                                  "\nYour progress here is kept as a backup.",
                              [this, code](bool yes) {
                                  if (yes) Replace(code);
                              });
}

void ProgressTransfer::Replace(const std::string& code) {
    engine::Engine& e = GetGameObject().GetEngine();
    std::vector<engine::PrefStore::Entry> entries;
    std::string error;
    if (!ProgressCode::Decode(code, entries, error)) return;
    if (!e.DataDirectory().empty()) {
        const std::string kept = ProgressCode::KeepBackup(e.DataDirectory(), e.Prefs(), error);
        if (kept.empty()) {
            Tell("Nothing was changed", "The progress here could not be kept\nas a backup first.");
            return;
        }
        engine::Log::Info("Progress transfer: the replaced progress is kept in ", kept);
    }
    ProgressCode::Replace(e.Prefs(), entries);
    e.Prefs().Save();
    _lastAnswer = "Progress replaced";
    engine::Log::Info("Progress transfer: replaced with ", ProgressCode::Summary(entries));
    // Everything on screen shows the old progress: open the menu afresh.
    MyGame::GameManager::LoadScene(SceneNames::MAIN_MENU, true, 1.0f);
}

}  // namespace game
