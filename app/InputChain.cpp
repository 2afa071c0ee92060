/*
 * Stacks the backends that a run's input passes through and keeps the frame clock in step with
 * them. Every layer is built whether used or not; the command line decides which ones are linked,
 * and an unused one is simply bypassed. Begin comes before the first frame and BeforeFrame before
 * each one, as both set the clock that AfterFrame then records.
 */
#include "InputChain.h"

#include "PrintScene.h"
#include "RecordedLaunch.h"
#include "engine/app/Engine.h"
#include "game/Game.h"

namespace app {
namespace {
engine::Backend& Played(const CommandLine& cl, engine::Backend& active, ReplayBackend& replayed) {
    return cl.replay.empty() ? active : replayed;
}

// With both --monkey and --autoplay the monkey wins, and the game's bot is never asked for.
engine::Backend& Bots(const CommandLine& cl, engine::Backend& played, game::MonkeyBackend& monkey, game::Game& game) {
    if (cl.monkey) return monkey;
    return cl.autoplay ? game.Autoplay(played) : played;
}
}  // namespace

// Members are built in the order the header declares them, and each layer refers to earlier ones,
// so that order must stay source, monkey, script, recorder.
InputChain::InputChain(const CommandLine& cl, engine::Backend& active, engine::Engine& engine, game::Game& game,
                       RunClock& clocks, const InputRecord& replay, std::FILE* record)
    : _cl(cl),
      _engine(engine),
      _clocks(clocks),
      _replay(replay),
      _record(record),
      _replayed(active, engine, replay),
      _monkey(Played(cl, active, _replayed), engine, cl.monkeySeed),
      _scripted(Bots(cl, Played(cl, active, _replayed), _monkey, game), engine, cl.taps, cl.chords),
      _recorder(_scripted, engine, record) {}

void InputChain::Begin(uint64_t seed) {
    if (_clocks.frame) _clocks.frame->Set(_cl.replay.empty() ? _clocks.wall->NowTicks() : _replay.clock);
    if (_record) _recorder.Begin(RecordedLaunch(_cl, seed, _engine));
}

void InputChain::BeforeFrame() {
    if (_clocks.frame) _clocks.frame->Set(_cl.replay.empty() ? _clocks.wall->NowTicks() : _replayed.Next().clock);
}

void InputChain::Wire(engine::LoopOptions& loop) {
    if (!_cl.replay.empty()) loop.frameTime = [this] { return _replayed.Next().time; };
    loop.afterFrame = [this] { AfterFrame(); };
}

std::vector<std::string> InputChain::Unreached() const {
    const auto ran = static_cast<long long>(_engine.FrameCount());
    const std::string ended = ": the run ended at frame " + std::to_string(ran);
    std::vector<std::string> lines;
    for (const ScriptedTap& tap : _cl.taps)
        if (tap.frame > ran) lines.push_back("--tap " + tap.given + ended);
    for (const ScriptedChord& chord : _cl.chords)
        if (chord.frame > ran) lines.push_back("--key " + chord.given + ended);
    for (const long long at : _cl.dumpSceneAt)
        if (at > ran) lines.push_back("--dump-scene-at " + std::to_string(at) + ended);
    return lines;
}

void InputChain::AfterFrame() {
    if (_record) _recorder.FrameRan(_clocks.frame->NowTicks());
    for (const long long at : _cl.dumpSceneAt) {
        if (static_cast<uint64_t>(at) != _engine.FrameCount()) continue;
        std::printf("frame %lld\n%s", at, LiveSceneTree(_engine).c_str());
        std::fflush(stdout);
    }
}

}  // namespace app
