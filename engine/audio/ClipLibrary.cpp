#include "engine/audio/ClipLibrary.h"

#include <map>

#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Main thread only, as everything outside the mixer is.
bool g_ahead = false;
}  // namespace

std::shared_ptr<const AudioClip> ClipLibrary::Get(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
    if (const auto it = cache.find(name); it != cache.end()) return it->second;
    // Lazily, start-up pays only for what is played; ahead, the scene being built pays.
    auto clip = g_ahead ? SynthesizeClip(name) : SynthesizeClipLazily(name);
    if (!clip) {
        Log::Error("ClipLibrary: no sound named \"" + name + "\"");
        return nullptr;
    }
    cache.emplace(name, clip);
    return clip;
}

void ClipLibrary::MakeAhead() { g_ahead = true; }

}  // namespace engine
