#include "engine/audio/ClipLibrary.h"

#include <map>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Main thread only, as everything outside the mixer is.
bool g_ahead = false;

std::map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<const AudioClip> ClipLibrary::Get(const std::string& name) {
    auto& cache = Cache();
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

bool ClipLibrary::MakeOneAhead() {
    if (!g_ahead) return false;
    static const std::vector<std::string> names = DefaultClipNames();
    for (const std::string& name : names) {
        const auto it = Cache().find(name);
        if (it == Cache().end()) {
            Get(name);
            return true;
        }
        if (it->second->make) {  // handed out lazily before MakeAhead
            it->second->Samples();
            return true;
        }
    }
    return false;
}

}  // namespace engine
