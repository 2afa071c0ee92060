// The game's sounds, synthesised in code at start-up: short, soft, with gentle envelopes and a
// peak well below clipping. Deterministic (fixed noise seed). Does not load or cache files.
#pragma once

#include <atomic>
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

// Recipes by index, for makers that work ahead (ClipMaker). The index of a name is -1 if unknown.
int ClipRecipeCount();
int ClipRecipeIndex(const std::string& name);
// A stop flag that synthesis looks at while it works; null never stops.
using Stop = const std::atomic<bool>*;
// The samples of recipe `index`: the same as SynthesizeClip's, or empty if `stop` turned true
// before they were done (or the index is unknown). Safe on any thread.
std::vector<float> SynthesizeSamples(int index, Stop stop = nullptr);

}  // namespace engine
