#include "ExportedBot.h"

#include <emscripten/emscripten.h>

#include "game/Game.h"

namespace {
game::Game* g_game = nullptr;
}  // namespace

namespace ExportedBot {

void Install(game::Game& game) { g_game = &game; }

}  // namespace ExportedBot

// (Re)starts the bot on the game now showing.
extern "C" EMSCRIPTEN_KEEPALIVE void wg_bot_start() {
    if (g_game) g_game->StartPageBot();
}

// The same, but on through the results to the games after, as a player would.
extern "C" EMSCRIPTEN_KEEPALIVE void wg_bot_start_playing_on() {
    if (g_game) g_game->StartPageBot(true);
}

// The tap the bot wants next, in drawable pixels from the canvas's bottom-left corner, once:
// 1 with xy filled, 0 when it wants none; 2 once the bot's game is over.
extern "C" EMSCRIPTEN_KEEPALIVE int wg_bot_take_tap(float* xy) { return g_game ? g_game->TakePageBotTap(xy) : 0; }
