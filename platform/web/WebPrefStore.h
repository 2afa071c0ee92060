// The preference file in the browser: the desktop's file store, unchanged, in a folder the page
// mounts on IndexedDB before the game starts. Every save is pushed to IndexedDB at once (and again
// when the page is hidden), because a phone kills background pages without warning.
#pragma once

#include <string>

#include "engine/storage/PrefStore.h"

namespace platform {

class WebPrefStore final : public engine::FilePrefStore {
public:
    explicit WebPrefStore(std::string directory);
    bool Save() override;
    // Pushes the folder to IndexedDB; a push asked for while one runs follows it.
    static void Persist();
};

}  // namespace platform
