// The game's sounds by name: synthesised once per process and shared read-only. By default a
// clip is made when first played. After MakeAhead every clip is made on a background thread
// from then on, and Get hands out only clips that are made (waiting for the thread or making
// the clip itself if the thread is behind), so a scene that takes its clips while it is built
// never makes one in play. Knows only the synthesiser's clips; does not load files.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

struct ClipLibrary {
    // Null, with an error in the log, for a name the synthesiser does not know.
    static std::shared_ptr<const AudioClip> Get(const std::string& name);
    // Starts making every clip ahead (once per process; later calls do nothing). Where there
    // are no threads Get makes each clip when it first hands it out. Main thread only, as Get is.
    static void MakeAhead();
};

}  // namespace engine
