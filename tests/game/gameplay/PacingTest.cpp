// How long a first-time player waits: the bot plays level 1 for seeds 1 to 10 through the touch
// path, and the game's own clock measures how soon after each "Go!" the word's first letter is
// wholly in view below the top bar, and how long the level takes. Game time, not wall time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "testsupport/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bot/AutoPlayer.h"
#include "game/gameplay/FieldSettings.h"
#include "game/gameplay/Group.h"
#include "game/gameplay/LetterTile.h"
#include "game/gameplay/LevelManager.h"
#include "game/gameplay/TilesGenerator.h"
#include "game/hud/FeedbackWord.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/scenes/GameScenes.h"
#include "game/common/AudioManager.h"
#include "tests/game/RunStatics.h"
#include "tests/game/BotFrame.h"

using namespace engine;

namespace {

using Statics = game_tests::RunStatics;

struct Pace {
    double wonAt = -1;                  // seconds from the scene's start; -1: not won
    std::vector<double> firstInView;    // per word: seconds from its "Go!" to its first letter in view
    int poppedIn = 0;                   // groups that appeared with a tile already on screen
};

// True when an unpressed tile bearing `letter` shows its whole face between the screen's
// bottom and the bottom of the word's pill.
bool LetterInView(Engine& e, const game::TilesGenerator& generator, char16_t letter, float tileSize, float barBottom) {
    const Camera* camera = Camera::Main(e);
    for (const auto& group : generator.Tiles()) {
        if (!group) continue;
        for (const auto& ref : group->Tiles()) {
            const auto* tile = dynamic_cast<const game::LetterTile*>(ref.Get());
            if (!tile || tile->Pressed() || tile->Letter() != letter) continue;
            const Vector3 p = tile->GetTransform().Position();
            const float top = camera->WorldToScreenPoint({p.x, p.y + tileSize * 0.5f, 0}).y;
            const float bottom = camera->WorldToScreenPoint({p.x, p.y - tileSize * 0.5f, 0}).y;
            if (top <= barBottom && bottom >= 0) return true;
        }
    }
    return false;
}

Pace PlayLevelOne(uint64_t seed) {
    Statics statics;
    HarnessOptions options;
    options.seed = seed;
    Harness h(std::move(options));
    Engine& e = h.GetEngine();
    MyGame::GameManager::SetLoadGameData({});
    game::RegisterGameScenes(e);
    e.LoadSceneNow("Main");
    game::LevelManager* level = game::LevelManager::Instance();
    const game::TilesGenerator* generator = level->TileGenerator();
    const float tileSize = game::FieldSettings::Default()->tileSize;
    Pace pace;
    bool over = false;
    game::LevelManager::GameResulted.Add([&](bool won) {
        over = true;
        if (won) pace.wonAt = e.TimeInfo().time;
    });

    game::AutoPlayer::Options botOptions;
    botOptions.seed = seed;
    game::AutoPlayer bot(botOptions);
    std::vector<Ref<game::FeedbackWord>> seen;
    std::vector<Ref<game::Group>> groups;
    double goAt = -1;
    for (int frame = 0; frame < 120 * 60 && !over; ++frame) {
        game_tests::StepWithBot(h, bot);
        // Once the first screenful is laid, every new group must appear out of sight above.
        for (const auto& group : generator->Tiles()) {
            if (!group || std::any_of(groups.begin(), groups.end(), [&](const auto& r) { return r.Get() == group.Get(); }))
                continue;
            groups.emplace_back(group.Get());
            if (frame < 60) continue;
            for (const auto& tile : group->Tiles()) {
                const Vector3 p = tile->GetTransform().Position();
                if (Camera::Main(e)->WorldToScreenPoint({p.x, p.y - tileSize * 0.5f - 0.1f, 0}).y < e.ScreenHeight()) {
                    ++pace.poppedIn;
                    break;
                }
            }
        }
        std::vector<game::FeedbackWord*> words;
        for (const auto& root : e.ActiveScene().Roots()) root->GetComponentsInChildren(words);
        for (game::FeedbackWord* w : words)
            if (std::none_of(seen.begin(), seen.end(), [w](const auto& r) { return r.Get() == w; })) {
                seen.emplace_back(w);
                if (w->Word() == "Go!") goAt = e.TimeInfo().time;
            }
        if (goAt < 0) continue;
        const ScreenQuad pill = RectTransform::Of(*e.Find("WordGroup")).Quad();
        const float barBottom = pill.center.y - pill.height * 0.5f;
        if (LetterInView(e, *generator, level->TargetLetter(), tileSize, barBottom)) {
            pace.firstInView.push_back(e.TimeInfo().time - goAt);
            goAt = -1;
        }
    }
    return pace;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v[(v.size() - 1) / 2] + v[v.size() / 2]) * 0.5;
}

}  // namespace

// A first-time player never waits long for a letter to tap: each word's first letter is wholly
// in view within 2 s of its "Go!" as a median over twenty seeds and 3.5 s at worst, and level 1
// is won in under 40 s (median), while the field is never seen being made.
TEST(Pacing, LevelOneKeepsAFirstTimePlayerBusy) {
    std::vector<double> wins, latencies;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const Pace pace = PlayLevelOne(seed);
        ASSERT_GT(pace.wonAt, 0) << "the bot did not win";
        EXPECT_EQ(pace.poppedIn, 0) << "groups appeared in sight";
        wins.push_back(pace.wonAt);
        for (const double t : pace.firstInView) {
            EXPECT_LE(t, 3.5);
            latencies.push_back(t);
        }
    }
    const double worst = *std::max_element(latencies.begin(), latencies.end());
    std::printf("level 1 won in %.1f s (median of 20 seeds, %.1f..%.1f); first letter in view after Go!: median %.2f s, worst %.2f s\n",
                Median(wins), *std::min_element(wins.begin(), wins.end()), *std::max_element(wins.begin(), wins.end()),
                Median(latencies), worst);
    EXPECT_LT(Median(wins), 40.0);
    EXPECT_LE(Median(latencies), 2.0);
}
