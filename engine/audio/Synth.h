// The game's sounds, synthesised in code: short, with gentle envelopes, each peaking at full
// scale (-0.1 dBFS) so that the described volumes and the mixer's master gain alone set how loud
// they play. Deterministic (fixed noise seeds). Does not load or cache files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// "Click" (a right tile), "Typewriter" (a letter typed out), "Whoosh" (a rising flight),
// "WhooshDown" (a falling one), "Success", "Fail" (a wrong letter), "CoinTick", "CoinBurst" and
// "Tap" (an interface button).
std::vector<std::shared_ptr<const AudioClip>> SynthesizeDefaultClips();

// The names of those clips, in the order above.
std::vector<std::string> DefaultClipNames();

// One clip by name; null for a name the synthesiser does not know.
std::shared_ptr<const AudioClip> SynthesizeClip(const std::string& name);
// The same clip, synthesised on first use (see AudioClip::Samples).
std::shared_ptr<const AudioClip> SynthesizeClipLazily(const std::string& name);

}  // namespace engine
