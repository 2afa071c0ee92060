// --sound-report: for every synthesised clip, its length, peak, loudness alone and as the game
// plays it (at its described volume, through the mixer), its pitch at the start and at the end,
// and how much of it a 500 Hz high-pass (a phone's small speaker) takes away.
#pragma once

namespace app {

int PrintSoundReport();

}  // namespace app
