#include "game/templates/ResultPanelsTemplate.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/core/BuildBatch.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/hud/DailyQuizCompletePanel.h"
#include "game/hud/GameOverPanel.h"
#include "game/hud/BestScoreText.h"
#include "game/hud/LevelCompletePanel.h"
#include "game/content/ContentReader.h"
#include "game/scenes/SceneKit.h"
#include "game/gameplay/LevelManager.h"
#include "game/records/ShareText.h"
#include "game/records/Statistics.h"
#include "game/templates/CardPanelKit.h"

namespace Game {
namespace {

using namespace card;

using engine::Color;
using engine::GameObject;
using engine::HorizontalAlign;
using engine::RectTransform;
using engine::Vector2;
using engine::VerticalAlign;
using game::Box;
using game::CENTER;
using game::Fill;
using game::Image;
using game::Label;
using game::Node;
using game::PillButton;
using game::ShowHidable;
using game::Stretched;
using game::Strip;
using game::TOP_CENTER;

// Material Design Icons.
constexpr const char* ICON_CLOSE = "\uF156";
constexpr const char* ICON_STAR = "\uF4CE";
constexpr const char* ICON_CALENDAR_CHECK = "\uF0EF";

constexpr const char* DIGITS = "0123456789";
constexpr const char* CAPITALS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// What a best-score line can read, so its glyphs are ready before the panel shows.
// Made once: every game scene builds the result panels again.
const std::string& BestScoreCharacters() {
    static const std::string characters = [] {
        std::string s = BestScoreText(10, false);  // no best yet reads as nothing
        s += BestScoreText(10, true);
        s += DIGITS;
        return s;
    }();
    return characters;
}

GameOverPanel& BuildGameOver(GameObject& canvas) {
    auto& panel = MakePanel<GameOverPanel>(canvas, "GameOverPanel");
    GameObject& card = Card(panel, 980.0f);
    Badge(card, Palette::FAIL_BADGE, ICON_CLOSE, Palette::ON_PRIMARY);
    engine::Text& title = TextStrip(card, "TitleTxt", 140.0f, 110.0f, GameOverPanel::LEVEL_FAILED, 84.0f, Palette::FAIL);
    title.SetMayShow(GameOverPanel::DAILY_QUIZ_FAILED);
    panel.SetTitleTxt(&title);
    engine::Text& completed = TextStrip(card, "CompletedPercentageTxt", 260.0f, 80.0f, GameOverPanel::CompletedText(0).c_str(),
                                        60.0f, Palette::TITLE);
    completed.SetMayShow(DIGITS);
    panel.SetCompletedPercentageTxt(&completed);
    TextStrip(card, "CorrectWordCaption", 380.0f, 60.0f, "The word was", 44.0f, Palette::MESSAGE);
    GameObject& pill = CardStrip(card, "CorrectWord", 455.0f, 150.0f);
    Image(pill, Palette::WORD_PILL, engine::ShapeKind::RoundedRect, 75.0f);
    engine::Text& word = Label(Stretched(pill, "CorrectWordTxt"), "", 84.0f, Palette::ON_DARK);
    word.SetMayShow(CAPITALS);
    panel.SetCorrectWordTxt(&word);
    engine::Text& best = TextStrip(card, "BestScoreTxt", 635.0f, 60.0f, "", 44.0f, Palette::MESSAGE);
    best.SetMayShow(BestScoreCharacters());
    panel.SetBestScoreTxt(&best);
    GameObject& row = ButtonRow(card);
    const float width = (CARD_WIDTH - 2.0f * CARD_INSET - BUTTON_GAP) * 0.5f;
    const float x = (width + BUTTON_GAP) * 0.5f;
    panel.SetMainMenuBtn(&Pill(row, "MainMenuBtn", "Menu", false, {-x, 0}, width));
    panel.SetRestartBtn(&Pill(row, "RestartBtn", "Restart", true, {x, 0}, width));
    AddAnimator(panel);
    return panel;
}

LevelCompletePanel& BuildLevelComplete(GameObject& canvas) {
    auto& panel = MakePanel<LevelCompletePanel>(canvas, "LevelCompletePanel");
    GameObject& card = Card(panel, 660.0f);
    Badge(card, Palette::SUCCESS_BADGE, ICON_STAR, Palette::ON_PRIMARY);
    engine::Text& level =
        TextStrip(card, "LevelText", 140.0f, 150.0f, LevelCompletePanel::LevelText(1).c_str(), 120.0f, Palette::TITLE);
    level.SetMayShow(DIGITS);
    panel.SetLevelText(&level);
    TextStrip(card, "CompleteTxt", 300.0f, 100.0f, "Complete!", 76.0f, Palette::SUCCESS);
    engine::Text& best = TextStrip(card, "BestScoreTxt", 420.0f, 60.0f, "", 44.0f, Palette::MESSAGE);
    best.SetMayShow(BestScoreCharacters());
    panel.SetBestScoreTxt(&best);
    TextStrip(card, "NextTxt", 500.0f, 60.0f, "Next level coming up...", 44.0f, Palette::MESSAGE);
    AddAnimator(panel);
    return panel;
}

DailyQuizCompletePanel& BuildDailyQuizComplete(GameObject& canvas, int reward) {
    auto& panel = MakePanel<DailyQuizCompletePanel>(canvas, "DailyQuizCompletePanel");
    GameObject& card = Card(panel, 1000.0f);
    Badge(card, Palette::GOLD, ICON_CALENDAR_CHECK, Palette::ON_PRIMARY);
    TextStrip(card, "TitleTxt", 140.0f, 110.0f, "Daily Quiz", 84.0f, Palette::TITLE);
    TextStrip(card, "CompleteTxt", 250.0f, 100.0f, "Complete!", 76.0f, Palette::SUCCESS);
    // The reward: a diamond beside the amount, centred together.
    GameObject& rewardRow = CardStrip(card, "Reward", 390.0f, 150.0f);
    const Vector2 diamondSize{96.0f, 128.0f};
    game::Diamond(Box(rewardRow, "Diamond", CENTER, {-95.0f, 0}, diamondSize), Palette::GOLD, Palette::GOLD_SHINE,
                  diamondSize);
    GameObject& amount = Box(rewardRow, "DailyQuizRewardTxt", CENTER, {70.0f, 0}, {300.0f, 150.0f});
    engine::Text& amountText = Label(amount, std::to_string(reward), 120.0f, Palette::TITLE);
    amountText.SetMayShow(DIGITS);
    panel.SetDailyQuizRewardTxt(&amountText);
    panel.SetDailyQuizReward(reward);
    TextStrip(card, "ComeBackTxt", 570.0f, 130.0f, "Come back tomorrow\nfor a new quiz!", 46.0f, Palette::MESSAGE);
    GameObject& row = ButtonRow(card);
    const float width = (CARD_WIDTH - 2.0f * CARD_INSET - BUTTON_GAP) * 0.5f;
    const float x = (width + BUTTON_GAP) * 0.5f;
    // Today's result, as the quiz just won it: all its words, and the streak it made.
    game::SharePillButton(Box(row, "ShareBtn", CENTER, {-x, 0}, {width, BUTTON_HEIGHT}), Palette::SECONDARY, 60.0f,
                          Palette::ON_SECONDARY, [] {
                              const int64_t now = engine::Engine::Current().WallClock().NowTicks();
                              const int total = game::LevelManager::GetWordCountForDailyQuiz();
                              return game::ShareText::DailyQuiz(now, true, total, total,
                                                                game::Statistics::Read(now).quizStreak);
                          });
    panel.SetMainMenuBtn(&Pill(row, "MainMenuBtn", "Main Menu", true, {x, 0}, width));
    AddAnimator(panel);
    return panel;
}

}  // namespace

std::shared_ptr<const ResultPanels::Settings> ResultPanels::Settings::Default() {
    return game::LoadAsset<Settings>(DEFAULT_NAME);
}

ResultPanels::Settings ResultPanels::Settings::Read(const engine::Json& document, game::ContentReader& reader) {
    Settings s;
    s.dailyQuizReward = reader.Int(document, "_dailyQuizReward", "");
    if (s.dailyQuizReward < 0) reader.Problem("_dailyQuizReward", "must be 0 or more");
    return s;
}

ResultPanels BuildResultPanels(GameObject& canvas) {
    const std::shared_ptr<const ResultPanels::Settings> settings = ResultPanels::Settings::Default();
    engine::Engine& e = canvas.GetEngine();
    const engine::BuildBatch batch(e);
    ResultPanels panels;
    panels.gameOver = &BuildGameOver(canvas);
    panels.levelComplete = &BuildLevelComplete(canvas);
    panels.dailyQuizComplete = &BuildDailyQuizComplete(canvas, settings->dailyQuizReward);
    return panels;
}

}  // namespace Game
