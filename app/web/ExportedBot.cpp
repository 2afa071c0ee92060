#include "ExportedBot.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <vector>

#include "engine/app/Engine.h"

namespace {

struct BotState {
    engine::Engine* engine = nullptr;
    game::AutoPlayer::Options options;
    std::unique_ptr<game::AutoPlayer> bot;
    std::vector<engine::InputEvent> aimed;
    bool hasTap = false;
    engine::Vector2 tap;
};

BotState& State() {
    static BotState state;
    return state;
}

}  // namespace

namespace ExportedBot {

void Install(engine::Engine& engine, const game::AutoPlayer::Options& options) {
    State().engine = &engine;
    State().options = options;
}

void BeforeFrame() {
    BotState& s = State();
    if (!s.bot || !s.engine) return;
    s.aimed.clear();
    s.bot->Feed(*s.engine, s.aimed);
    for (const engine::InputEvent& e : s.aimed) {
        if (e.type != engine::InputEvent::Type::TouchDown) continue;
        s.tap = e.position;
        s.hasTap = true;
    }
}

}  // namespace ExportedBot

// (Re)starts the bot on the game now showing.
extern "C" EMSCRIPTEN_KEEPALIVE void wg_bot_start() {
    BotState& s = State();
    s.bot = std::make_unique<game::AutoPlayer>(s.options);
    s.hasTap = false;
}

// The tap the bot wants next, in drawable pixels from the canvas's bottom-left corner, once:
// 1 with xy filled, 0 when it wants none; 2 once the bot's game is over.
extern "C" EMSCRIPTEN_KEEPALIVE int wg_bot_take_tap(float* xy) {
    BotState& s = State();
    if (!s.bot) return 0;
    if (!s.hasTap) return s.bot->Stopped() ? 2 : 0;
    s.hasTap = false;
    xy[0] = s.tap.x;
    xy[1] = s.tap.y;
    return 1;
}
