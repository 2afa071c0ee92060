#include "engine/audio/ClipLibrary.h"

#include <map>

#include "engine/audio/ClipMaker.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Main thread only, as everything outside the mixer is.
std::unique_ptr<ClipMaker>& Maker() {
    static std::unique_ptr<ClipMaker> maker;
    return maker;
}

std::shared_ptr<const AudioClip> MadeAhead(const std::string& name) {
    const int index = ClipRecipeIndex(name);
    if (index < 0) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->make = [work = Maker()->Handle(), index] { return ClipMaker::Take(*work, index); };
    return clip;
}

}  // namespace

std::shared_ptr<const AudioClip> ClipLibrary::Get(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
    if (const auto it = cache.find(name); it != cache.end()) return it->second;
    // Without MakeAhead start-up pays only for what is played.
    auto clip = Maker() ? MadeAhead(name) : SynthesizeClipLazily(name);
    if (!clip) {
        Log::Error("ClipLibrary: no sound named \"" + name + "\"");
        return nullptr;
    }
    // Made ahead: ready before this returns, while a scene is built rather than in its play;
    // the thread has usually made it already.
    if (Maker()) clip->Samples();
    cache.emplace(name, clip);
    return clip;
}

void ClipLibrary::MakeAhead() {
    if (!Maker()) Maker() = std::make_unique<ClipMaker>();
}

}  // namespace engine
