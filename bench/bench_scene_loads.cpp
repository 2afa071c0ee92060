// The frames around a first game, as a fresh process meets them: start-up, the menu, the bot's
// game, its result and the next level, every frame drawn. Figures: the slowest frame once the
// menu is up, the slowest that loaded a scene, and the slowest before the menu (the loading
// screen's); the slowest frames are written out by phase. Sounds are made once per process:
// run the case alone (--benchmark_filter=AFirstGame) for a fresh process's first game; after
// other cases it finds them made.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/app/WorstFrames.h"
#include "game/bot/AutoPlayer.h"
#include "game/common/AudioManager.h"
#include "game/gameplay/LevelManager.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/progress/SceneNames.h"
#include "game/scenes/GameScenes.h"
#include "testsupport/Harness.h"

namespace {

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void BM_AFirstGameFrameByFrame(benchmark::State& state) {
    double worst = 0, worstLoad = 0, worstBeforeMenu = 0;
    engine::WorstFrames report(6);
    for (auto _ : state) {
        engine::HarnessOptions options;
        options.seed = 3;
        options.captureLog = false;
        engine::Harness h(std::move(options));
        engine::Engine& e = h.GetEngine();
        game::LevelManager::ResetForTests();
        game::ResourceManager::ResetForTests();
        game::AudioManager::ResetForTests();
        MyGame::GameManager::ResetForTests();
        game::RegisterGameScenes(e);
        e.SetPhaseClock(NowMs);
        e.SetFreeUnloadedGradually(true);  // as the browser's loop does
        const double t0 = NowMs();
        e.LoadSceneNow(game::StartupSceneName());
        worstBeforeMenu = NowMs() - t0;
        game::AutoPlayer::Options botOptions;
        botOptions.seed = 3;
        botOptions.playThroughResults = true;
        game::AutoPlayer bot(botOptions);
        bool menuSeen = false;
        int games = 0;  // game scenes loaded
        std::vector<engine::InputEvent> events;
        // Until the level after the first game has started.
        for (int i = 0; i < 9000 && games < 2; ++i) {
            events.clear();
            bot.Feed(e, events);
            for (const auto& ev : events) h.Push(ev);
            const double start = NowMs();
            h.Step();
            const double ms = NowMs() - start;
            if (e.ActiveScene().Name() == game::SceneNames::MAIN_MENU) menuSeen = true;
            if (!menuSeen) {
                worstBeforeMenu = std::max(worstBeforeMenu, ms);
                continue;
            }
            worst = std::max(worst, ms);
            if (e.LastFramePhases().sceneLoaded) worstLoad = std::max(worstLoad, ms);
            report.Add(e.FrameCount(), ms, e.LastFramePhases(), e.ActiveScene().Name());
            if (e.LastFramePhases().sceneLoaded && e.ActiveScene().Name() == game::SceneNames::MAIN) ++games;
        }
        e.SetPhaseClock(nullptr);
        game::LevelManager::ResetForTests();
        game::ResourceManager::ResetForTests();
        game::AudioManager::ResetForTests();
        MyGame::GameManager::ResetForTests();
    }
    state.counters["worst_frame_after_menu_us"] = worst * 1e3;
    state.counters["worst_scene_load_us"] = worstLoad * 1e3;
    state.counters["worst_frame_before_menu_us"] = worstBeforeMenu * 1e3;
    std::fprintf(stderr, "%s", report.Text().c_str());
}
BENCHMARK(BM_AFirstGameFrameByFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
