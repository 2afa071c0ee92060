// The input the engine gets, from the backend outward: the backend's own or a record's, a bot
// (the monkey or the autoplay bot), the taps and keys of the command line, then the recorder;
// and what runs beside each frame for them: the frame clock of a recorded or replayed run, the
// replay's frame times and the live scene dumps.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "InputRecord.h"
#include "game/Game.h"
#include "RecordedInput.h"
#include "ScriptedInput.h"
#include "engine/app/App.h"

namespace game {
class Game;
}

namespace app {

class InputChain {
public:
    // `record` (may be null) is the open record; `replay` is read only with --replay.
    InputChain(const CommandLine& cl, engine::Backend& active, engine::Engine& engine, game::Game& game,
               RunClock& clocks, const InputRecord& replay, std::FILE* record);
    engine::Backend& Driven() { return _record ? static_cast<engine::Backend&>(_recorder) : _scripted; }
    // Before the game starts, its first screen set: the clock it starts on, the record's head.
    void Begin(uint64_t seed);
    // Before every frame, once the backend's clock moved on.
    void BeforeFrame();
    // The frame times of a replay and the steps after each frame.
    void Wire(engine::LoopOptions& loop);
    const std::string& ScriptFailure() const { return _scripted.Failure(); }
    // The taps, chords and dumps asked for frames the run never reached, one line each.
    std::vector<std::string> Unreached() const;
    const game::MonkeyBackend& Monkey() const { return _monkey; }

private:
    void AfterFrame();

    const CommandLine& _cl;
    engine::Engine& _engine;
    RunClock& _clocks;
    const InputRecord& _replay;
    std::FILE* _record;
    ReplayBackend _replayed;
    game::MonkeyBackend _monkey;
    ScriptedInputBackend _scripted;
    RecordingBackend _recorder;
};

}  // namespace app
