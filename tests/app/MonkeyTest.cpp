// The monkey against the real game scenes, headless: with the shipped content it wins levels and
// daily quizzes among its random taps and every rule holds; fed content that stops every game
// (past the content check, straight into the loaded records) it says which game never ended.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"
#include "engine/app/App.h"
#include "engine/app/Engine.h"
#include "game/gameplay/FieldSettings.h"
#include "game/content/Categories.h"
#include "game/content/ContentReader.h"
#include "game/scenes/GameScenes.h"
#include "platform/headless/HeadlessBackend.h"
#include "testsupport/Harness.h"
#include "tests/game/RunStatics.h"

namespace {

struct MonkeyRun {
    std::string failure;
    int ended = 0, levels = 0, quizzes = 0;
};

// `tamper` changes the loaded content before the first scene is built.
MonkeyRun RunMonkey(uint64_t seed, int frames, game::MonkeyRules rules = {},
                    const std::function<void(engine::Engine&)>& tamper = nullptr) {
    MonkeyRun run;
    {
        engine::Harness h;
        engine::Engine& e = h.GetEngine();
        if (tamper) tamper(e);
        game::RegisterGameScenes(e);
        e.LoadSceneNow(game::StartupSceneName());
        platform::HeadlessBackend headless;
        headless.SetRenderEnabled(false);
        game::MonkeyBackend monkey(headless, e, seed, rules);
        engine::LoopOptions loop;
        loop.frames = frames;
        loop.fixedFrameTime = 1.0 / 60.0;
        engine::RunLoop(e, monkey, loop);
        run = {monkey.Failure(), monkey.GamesEnded(), monkey.LevelsWon(), monkey.QuizzesWon()};
    }
    game_tests::ResetRunStatics();
    return run;
}

// Loading takes these records as read from the document: the content check never sees them.
template <class T>
void LoadInstead(engine::Engine& e, const char* name, std::shared_ptr<const T> records) {
    game::KeepRecords<T>(e.Content().Document(name), std::move(records));
}

TEST(Monkey, WinsLevelsAndQuizzesAndEveryRuleHolds) {
    MonkeyRun total;
    for (const uint64_t seed : {2, 3}) {
        const MonkeyRun run = RunMonkey(seed, 40000);
        EXPECT_EQ(run.failure, "") << "seed " << seed;
        total.ended += run.ended, total.levels += run.levels, total.quizzes += run.quizzes;
    }
    EXPECT_GT(total.ended, 20);
    EXPECT_GT(total.levels, 5);
    EXPECT_GT(total.quizzes, 0);
}

TEST(Monkey, AGameThatNeverEndsBreaksTheRule) {
    struct Case {
        const char* what;
        std::function<void(engine::Engine&)> tamper;
    };
    const Case cases[] = {
        {"the field's first row beyond its front coverage: it never grows",
         [](engine::Engine& e) {
             auto field = std::make_shared<game::FieldSettings>(*game::FieldSettings::Default());
             field->startAboveViewBottom = 0.5f;
             LoadInstead<game::FieldSettings>(e, game::FieldSettings::DEFAULT_NAME, field);
         }},
        {"words typed into their pill for hours",
         [](engine::Engine& e) {
             std::vector<game::Category> categories(game::Categories::Default()->begin(), game::Categories::Default()->end());
             for (game::Category& c : categories)
                 for (std::string& word : c.words) word = std::string(100000, 'A') + word;
             LoadInstead<game::Categories>(e, game::Categories::DEFAULT_NAME,
                                           std::make_shared<const game::Categories>(std::move(categories)));
         }},
    };
    // A tighter bound than the game's own, that the test need not play an hour.
    game::MonkeyRules rules;
    rules.handoverFrames = 600;
    rules.maxGameFrames = 6000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MonkeyRun run = RunMonkey(1, 20000, rules, c.tamper);
        EXPECT_NE(run.failure.find("has not ended after"), std::string::npos) << run.failure;
        EXPECT_EQ(run.levels + run.quizzes, 0);
    }
}

}  // namespace
