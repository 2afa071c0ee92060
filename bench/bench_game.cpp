// A whole game of the first level, played by the bot through the touch path, headless and
// without pixels: how fast the simulation runs, the engine-plus-game cost of the busiest frame,
// and how many heap allocations a frame makes once play has settled.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/app/Harness.h"
#include "game/gameplay/AutoPlayer.h"
#include "game/gameplay/LevelManager.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/scenes/GameScenes.h"

namespace {
void BM_WholeGameByTheBot(benchmark::State& state) {
    double totalSeconds = 0, busiest = 0, medianSum = 0;
    long long frames = 0, allocations = 0, quietFrames = 0, cleanFrames = 0;
    int won = 0;
    for (auto _ : state) {
        engine::HarnessOptions options;
        options.seed = 1;
        engine::Harness h(std::move(options));
        MyGame::GameManager::ResetForTests();
        RegisterGameScenes(h.GetEngine());
        h.GetEngine().LoadSceneNow(StartupSceneName());
        game::AutoPlayer::Options botOptions;
        botOptions.seed = 1;
        game::AutoPlayer bot(botOptions);
        std::vector<engine::InputEvent> events;
        std::vector<double> costs;
        costs.reserve(8000);
        for (int i = 0; i < 7200 && !bot.Stopped(); ++i) {
            events.clear();
            bot.Feed(h.GetEngine(), events);
            for (const auto& e : events) h.Push(e);
            const long long before = bench::AllocationCount();
            const auto t0 = std::chrono::steady_clock::now();
            h.Step();
            const double dt = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            const long long made = bench::AllocationCount() - before;
            if (events.empty()) {
                allocations += made;
                ++quietFrames;
                if (made == 0) ++cleanFrames;
            }
            costs.push_back(dt);
        }
        const game::LevelManager* manager = game::LevelManager::Instance();
        if (manager && manager->CurrentState() == game::LevelManager::State::Over &&
            manager->WordCompleteCount() == static_cast<int>(manager->LevelWords().size()))
            ++won;
        for (double c : costs) totalSeconds += c;
        frames += static_cast<long long>(costs.size());
        busiest = std::max(busiest, *std::max_element(costs.begin(), costs.end()));
        std::nth_element(costs.begin(), costs.begin() + static_cast<long>(costs.size() / 2), costs.end());
        medianSum += costs[costs.size() / 2];
        game::LevelManager::ResetForTests();
        game::ResourceManager::ResetForTests();
        MyGame::GameManager::ResetForTests();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["frames_per_game"] = static_cast<double>(frames) / runs;
    state.counters["sim_fps"] = static_cast<double>(frames) / totalSeconds;
    state.counters["median_frame_us"] = medianSum / runs * 1e6;
    state.counters["busiest_frame_us"] = busiest * 1e6;
    state.counters["allocs_per_quiet_frame"] = quietFrames ? static_cast<double>(allocations) / static_cast<double>(quietFrames) : 0;
    state.counters["quiet_frames_without_allocation_pct"] =
        quietFrames ? 100.0 * static_cast<double>(cleanFrames) / static_cast<double>(quietFrames) : 0;
    state.counters["games_won"] = won / runs;
}
BENCHMARK(BM_WholeGameByTheBot)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
