#include "engine/audio/ClipLibrary.h"

#include <map>

#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<const AudioClip> ClipLibrary::Get(const std::string& name) {
    // Main thread only, as everything outside the mixer is.
    static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
    if (const auto it = cache.find(name); it != cache.end()) return it->second;
    auto clip = SynthesizeClipLazily(name);  // start-up pays only for what is played
    if (!clip) {
        Log::Error("ClipLibrary: no sound named \"" + name + "\"");
        return nullptr;
    }
    cache.emplace(name, clip);
    return clip;
}

}  // namespace engine
