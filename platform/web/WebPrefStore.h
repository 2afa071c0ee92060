// The preference file in the browser: the desktop's file store, unchanged, in the page's own
// folder (page/folder.js), which the page reads back from IndexedDB before the game starts
// (page/progress.js). Every save is pushed to IndexedDB at once (and again when the page is hidden or left), because a phone kills
// background pages without warning.
// One tab at a time keeps the progress: a tab the page did not let write (the game is open in
// another) reads the progress, saves nothing and offers to take it over; a tab that another one
// took it from stops saving at once.
#pragma once

#include <string>

#include "engine/storage/PrefStore.h"

namespace platform {

class WebPrefStore final : public engine::FilePrefStore {
public:
    // Asks the page whether this tab keeps the progress.
    explicit WebPrefStore(std::string directory);
    ~WebPrefStore() override;

    bool Save() override;
    void SaveChanges() override;
    std::string SaveProblem() const override;
    bool SavesFail() const override;
    bool HeldElsewhere() const override { return !Writes(); }
    bool CanTakeOver() const override { return !Writes(); }
    // Reloads the page, which then takes the progress over and reads it again before it saves.
    void TakeOver() override;

    // Pushes what changed in the folder to IndexedDB, at once (a tab that does not write pushes nothing).
    static void Persist();
    // The page's word that another tab has taken the progress over.
    static void TakenOver();
    // The store of the running game, if any (for the page's last save before it goes).
    static WebPrefStore* Current();

private:
    WebPrefStore(std::string directory, bool writer);
    bool Writes() const;
    bool _writer;
};

}  // namespace platform
