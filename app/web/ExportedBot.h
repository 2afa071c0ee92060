// The game's bot for a page script: it aims as it would in --autoplay but taps nothing itself;
// each tap it would make waits, in screen pixels, for the script to make with real touch events
// (the browser test plays a game this way). Idle until the script starts it.
#pragma once

#include "game/bot/AutoPlayer.h"

namespace engine {
class Engine;
}

namespace ExportedBot {

void Install(engine::Engine& engine, const game::AutoPlayer::Options& options);
// Called before every frame.
void BeforeFrame();

}  // namespace ExportedBot
