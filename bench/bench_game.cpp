// Whole games of the first level, played by the bot through the touch path, headless: how fast
// the simulation runs beside real time, the engine-plus-game cost of the median and the busiest
// frame, and how many heap allocations a frame makes once a first game has warmed everything up.
// Every frame counts, those with taps included; the play figures leave out the frames that build
// a scene (menu to game). Progress is kept as the game keeps it, in a file (in a fresh temporary
// folder per run), so the frames that save pay for their saves. Argument 0: as the headless
// executable runs (no draw lists); 1: every frame drawn into its draw list, as a watched screen is.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "testsupport/AllocationCounter.h"
#include "testsupport/Harness.h"
#include "game/bot/AutoPlayer.h"
#include "game/gameplay/LevelManager.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/scenes/GameScenes.h"
#include "game/common/AudioManager.h"
#include "engine/storage/PrefStore.h"

namespace {

// A folder of its own for one run's progress file, gone with the run.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wg-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) _path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

struct GameFigures {
    std::vector<double> costs;  // seconds per frame
    double busiestPlay = 0;     // the busiest frame that loaded no scene (scene building is not play)
    long long allocations = 0, cleanFrames = 0;
    long long playFrames = 0, playAllocations = 0, cleanPlayFrames = 0;  // frames that loaded no scene
    bool won = false;
};

GameFigures PlayOneGame(engine::Harness& h, uint64_t seed, bool traced = false) {
    GameFigures figures;
    figures.costs.reserve(8000);
    h.GetEngine().LoadSceneNow(game::StartupSceneName());
    game::AutoPlayer::Options botOptions;
    botOptions.seed = seed;
    game::AutoPlayer bot(botOptions);
    std::vector<engine::InputEvent> events;
    events.reserve(16);
    for (int i = 0; i < 7200 && !bot.Stopped(); ++i) {
        events.clear();
        bot.Feed(h.GetEngine(), events);
        for (const auto& e : events) h.Push(e);
        const long long before = test_support::AllocationCount();
        const engine::Scene* scene = &h.GetEngine().ActiveScene();
        test_support::TraceAllocations(traced);
        const auto t0 = std::chrono::steady_clock::now();
        h.Step();
        const double dt = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        test_support::TraceAllocations(false);
        const long long made = test_support::AllocationCount() - before;
        figures.allocations += made;
        if (made == 0) ++figures.cleanFrames;
        figures.costs.push_back(dt);
        if (scene == &h.GetEngine().ActiveScene()) {
            figures.busiestPlay = std::max(figures.busiestPlay, dt);
            ++figures.playFrames;
            figures.playAllocations += made;
            if (made == 0) ++figures.cleanPlayFrames;
        }
    }
    const game::LevelManager* manager = game::LevelManager::Instance();
    figures.won = manager && manager->CurrentState() == game::LevelManager::State::Over &&
                  manager->WordCompleteCount() == static_cast<int>(manager->LevelWords().size());
    return figures;
}

void ResetGameStatics() {
    game::LevelManager::ResetForTests();
    game::ResourceManager::ResetForTests();
    game::AudioManager::ResetForTests();
    MyGame::GameManager::ResetForTests();
}

void BM_WholeGameByTheBot(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    double totalSeconds = 0, busiest = 0, medianSum = 0, firstGameAllocs = 0, firstGameBusiest = 0, busiestPlay = 0,
           firstGameBusiestPlay = 0;
    long long frames = 0, allocations = 0, cleanFrames = 0, playFrames = 0, playAllocations = 0, cleanPlayFrames = 0;
    int won = 0;
    for (auto _ : state) {
        const ScratchFolder folder;
        if (folder.Path().empty()) {
            state.SkipWithError("no temporary folder for the progress file");
            return;
        }
        engine::HarnessOptions options;
        options.seed = 1;
        options.captureLog = false;  // as the quiet executable runs: lines nobody reads are not made
        options.prefs = std::make_unique<engine::FilePrefStore>(folder.Path());
        engine::Harness h(std::move(options));
        h.GetEngine().SetDrawEveryFrame(drawn);
        ResetGameStatics();
        game::RegisterGameScenes(h.GetEngine());
        // The first game warms up pools, glyph pages and capacities; the second is measured.
        const GameFigures warmUp = PlayOneGame(h, 1);
        firstGameAllocs += static_cast<double>(warmUp.allocations) / static_cast<double>(warmUp.costs.size());
        firstGameBusiest = std::max(firstGameBusiest, *std::max_element(warmUp.costs.begin(), warmUp.costs.end()));
        firstGameBusiestPlay = std::max(firstGameBusiestPlay, warmUp.busiestPlay);
        GameFigures g = PlayOneGame(h, 2, true);
        if (g.won) ++won;
        for (double c : g.costs) totalSeconds += c;
        frames += static_cast<long long>(g.costs.size());
        allocations += g.allocations;
        cleanFrames += g.cleanFrames;
        playFrames += g.playFrames;
        playAllocations += g.playAllocations;
        cleanPlayFrames += g.cleanPlayFrames;
        busiest = std::max(busiest, *std::max_element(g.costs.begin(), g.costs.end()));
        busiestPlay = std::max(busiestPlay, g.busiestPlay);
        std::nth_element(g.costs.begin(), g.costs.begin() + static_cast<long>(g.costs.size() / 2), g.costs.end());
        medianSum += g.costs[g.costs.size() / 2];
        ResetGameStatics();
    }
    const double runs = static_cast<double>(state.iterations());
    const double simFps = static_cast<double>(frames) / totalSeconds;
    state.counters["frames_per_game"] = static_cast<double>(frames) / runs;
    state.counters["sim_fps"] = simFps;
    state.counters["x_real_time"] = simFps / 60.0;
    state.counters["median_frame_us"] = medianSum / runs * 1e6;
    state.counters["busiest_frame_us"] = busiest * 1e6;
    state.counters["busiest_frame_first_game_us"] = firstGameBusiest * 1e6;
    state.counters["busiest_play_frame_us"] = busiestPlay * 1e6;
    state.counters["busiest_play_frame_first_game_us"] = firstGameBusiestPlay * 1e6;
    state.counters["busiest_x_median"] = busiest / (medianSum / runs);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["allocs_per_frame_first_game"] = firstGameAllocs / runs;
    state.counters["frames_without_allocation_pct"] = 100.0 * static_cast<double>(cleanFrames) / static_cast<double>(frames);
    state.counters["allocs_per_play_frame"] = static_cast<double>(playAllocations) / static_cast<double>(playFrames);
    state.counters["play_frames_without_allocation_pct"] =
        100.0 * static_cast<double>(cleanPlayFrames) / static_cast<double>(playFrames);
    state.counters["games_won"] = won / runs;
}
BENCHMARK(BM_WholeGameByTheBot)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
