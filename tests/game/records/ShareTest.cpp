// Sharing a won quiz: the text names the day, the count and the streak, and no word of the quiz.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Sharer.h"
#include "engine/ui/RectTransform.h"
#include "game/bot/AutoPlayer.h"
#include "game/gameplay/LevelManager.h"
#include "game/hud/DailyQuizCompletePanel.h"
#include "game/hud/UIManager.h"
#include "game/scenes/GameScenes.h"
#include "testsupport/Harness.h"
#include "tests/game/BotFrame.h"

namespace {

struct RecordingSharer final : engine::Sharer {
    std::vector<std::string> shared;
    Outcome Share(const std::string& text) override {
        shared.push_back(text);
        return Outcome::Copied;
    }
    bool Paste(std::string&) override { return false; }
};

TEST(Share, AWonQuizSharesItsDayCountAndStreakAndNoneOfItsWords) {
    for (const uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RecordingSharer sharer;
        engine::Sharer::Install(&sharer);
        engine::HarnessOptions options;
        options.seed = seed;
        engine::Harness h(std::move(options));
        game::RegisterGameScenes(h.GetEngine());
        h.GetEngine().LoadSceneNow(game::StartupSceneName());
        game::AutoPlayer::Options botOptions;
        botOptions.seed = seed;
        botOptions.menu.daily = true;
        game::AutoPlayer bot(botOptions);
        std::vector<std::string> words;
        for (int frame = 0; frame < 20000 && !bot.Stopped(); ++frame) {
            game_tests::StepWithBot(h, bot);
            if (const auto* manager = game::LevelManager::Instance()) words = manager->LevelWords();
        }
        h.StepSeconds(3.0);
        Game::DailyQuizCompletePanel* panel = Game::UIManager::Instance()->DailyQuizCompletePanel();
        ASSERT_TRUE(panel && panel->GetGameObject().ActiveInHierarchy()) << "the quiz was not won";
        engine::GameObject* share = panel->GetGameObject().Find("Card/Buttons/ShareBtn");
        ASSERT_NE(share, nullptr);
        h.Tap(engine::RectTransform::Of(*share).Quad().center);
        h.Step();
        ASSERT_EQ(sharer.shared.size(), 1u);
        const std::string& text = sharer.shared[0];
        EXPECT_EQ(text.rfind("Word Rush daily 2024-03-03 \xE2\x9C\x94 10/10 words \xC2\xB7 streak 1", 0), 0u) << text;
        ASSERT_EQ(words.size(), 10u);
        for (const std::string& word : words) EXPECT_EQ(text.find(word), std::string::npos) << word << " in " << text;
        EXPECT_EQ(share->Find("Label")->GetComponent<engine::Text>()->GetText(), "Copied");
        h.StepSeconds(2.5);
        EXPECT_EQ(share->Find("Label")->GetComponent<engine::Text>()->GetText(), "Share");
        engine::Sharer::Install(nullptr);
    }
}

}  // namespace
