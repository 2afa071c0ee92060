// The game's sounds by name: synthesised once per process when first played and shared read-only.
// Knows only the synthesiser's clips; does not load files.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

struct ClipLibrary {
    // Null, with an error in the log, for a name the synthesiser does not know.
    static std::shared_ptr<const AudioClip> Get(const std::string& name);
};

}  // namespace engine
