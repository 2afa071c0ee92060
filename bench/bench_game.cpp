// Whole games of the first level, played by the bot through the touch path, headless: how fast
// the simulation runs beside real time, the engine-plus-game cost of the median and the busiest
// frame, and how many heap allocations a frame makes once a first game has warmed everything up.
// Every frame counts, those with taps included; the play figures leave out the frames that build
// a scene (menu to game). Argument 0: as the headless executable runs
// (no draw lists); 1: every frame drawn into its draw list, as a watched screen is; 2: as 0, with
// the real file store in a temporary folder, as a player's progress is saved.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "testsupport/Harness.h"
#include "engine/storage/PrefStore.h"
#include "game/gameplay/AutoPlayer.h"
#include "game/gameplay/LevelManager.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/AudioManager.h"

namespace {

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
        const long long before = bench::AllocationCount();
        const engine::Scene* scene = &h.GetEngine().ActiveScene();
        bench::TraceAllocations(traced);
        const auto t0 = std::chrono::steady_clock::now();
        h.Step();
        const double dt = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        bench::TraceAllocations(false);
        const long long made = bench::AllocationCount() - before;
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
    const bool drawn = state.range(0) == 1;
    const bool fileStore = state.range(0) == 2;
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("wg-bench-prefs-" + std::to_string(::getpid()));
    double totalSeconds = 0, busiest = 0, medianSum = 0, firstGameAllocs = 0, firstGameBusiest = 0, busiestPlay = 0,
           firstGameBusiestPlay = 0;
    long long frames = 0, allocations = 0, cleanFrames = 0, playFrames = 0, playAllocations = 0, cleanPlayFrames = 0;
    int won = 0;
    for (auto _ : state) {
        engine::HarnessOptions options;
        options.seed = 1;
        options.captureLog = false;  // as the quiet executable runs: lines nobody reads are not made
        if (fileStore) {
            std::filesystem::remove_all(dataDir);
            options.prefs = std::make_unique<engine::FilePrefStore>(dataDir.string());
        }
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
    std::filesystem::remove_all(dataDir);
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
BENCHMARK(BM_WholeGameByTheBot)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
