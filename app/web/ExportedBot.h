// The game's bot for a page script (the browser test plays a game this way): the page starts it
// and makes each tap it wants with real touch events. Idle until the script starts it.
#pragma once

namespace game {
class Game;
}

namespace ExportedBot {

void Install(game::Game& game);

}  // namespace ExportedBot
