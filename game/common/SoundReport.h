// What `--sound-report` prints: for every synthesised clip, its length, peak, loudness alone and
// as the game plays it (at its described volume, through a mixer at the game's master gain), its
// strongest pitch at the start and at the end, and how much of it a 500 Hz high-pass (a phone's
// small speaker) takes away. Loudness after BS.1770 (engine/audio/Loudness.h), each clip alone in
// a 400 ms window.
#pragma once

#include <string>

namespace game {

std::string SoundReport();

}  // namespace game
