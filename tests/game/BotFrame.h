// One frame of the game with the bot's finger: what it touches goes in through the harness's
// input path, as a real finger's would, then the frame runs.
#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "game/bot/AutoPlayer.h"
#include "testsupport/Harness.h"

namespace game_tests {

inline void StepWithBot(engine::Harness& h, game::AutoPlayer& bot) {
    std::vector<engine::InputEvent> events;
    bot.Feed(h.GetEngine(), events);
    for (const engine::InputEvent& ev : events) h.Push(ev);
    h.Step();
}

}  // namespace game_tests
