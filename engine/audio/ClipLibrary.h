// The game's sounds by name: synthesised once per process and shared read-only. By default a
// clip is made when first played; after MakeAhead, Get hands out clips already made, so that a
// scene that takes its clips while it is built never makes one in play. Knows only the
// synthesiser's clips; does not load files.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

struct ClipLibrary {
    // Null, with an error in the log, for a name the synthesiser does not know.
    static std::shared_ptr<const AudioClip> Get(const std::string& name);
    // From now on Get makes a clip it hands out for the first time at once (clips handed out
    // before stay made when first played). Main thread only, as Get is.
    static void MakeAhead();
    // After MakeAhead, makes one of the synthesiser's clips not made yet, so that a loading
    // screen can make them a frame at a time before any scene takes them. False once all are
    // made; does nothing (and says false) before MakeAhead.
    static bool MakeOneAhead();
};

}  // namespace engine
