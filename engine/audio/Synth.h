// The game's sounds, synthesised in code at start-up: short, soft, with gentle envelopes and a
// peak well below clipping. Deterministic (fixed noise seed). Does not load or cache files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// "Click", "Typewriter", "Whoosh", "Success", "Fail", "CoinTick", "CoinBurst".
std::vector<std::shared_ptr<const AudioClip>> SynthesizeDefaultClips();

// One clip by name; null for a name the synthesiser does not know.
std::shared_ptr<const AudioClip> SynthesizeClip(const std::string& name);
// The same clip, synthesised on first use (see AudioClip::Samples).
std::shared_ptr<const AudioClip> SynthesizeClipLazily(const std::string& name);

}  // namespace engine
