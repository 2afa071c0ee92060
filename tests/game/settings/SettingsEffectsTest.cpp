// What each setting does to a seeded game the bot plays through the touch path, and that with
// every setting at its default the game is the game it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/FieldSettings.h"
#include "game/gameplay/Group.h"
#include "game/gameplay/LetterTile.h"
#include "game/gameplay/LevelManager.h"
#include "game/gameplay/SpriteLetter.h"
#include "game/gameplay/SpriteSizeConstraintner.h"
#include "game/gameplay/TilesGenerator.h"
#include "game/hud/GamePlayPanel.h"
#include "game/hud/UIManager.h"
#include "game/content/Categories.h"
#include "game/content/ContentCheck.h"
#include "game/settings/HapticFeedback.h"
#include "game/settings/HighContrastLook.h"
#include "game/settings/LargeLetters.h"
#include "game/settings/RelaxedMark.h"
#include "game/settings/WordHintLabel.h"
#include "tests/game/settings/SettingsTestSupport.h"

using namespace settings_test;
using game::Settings;
using Option = game::Settings::Option;

namespace {

// Drops the lines that begin with Setting_ (rfind from position 0 matches only at the start of a
// line) and puts a newline back after each line it keeps. That lets a dump that holds stored
// settings be compared with one that has none.
std::string WithoutSettings(const std::string& prefs) {
    std::istringstream in(prefs);
    std::string line, out;
    while (std::getline(in, line))
        if (line.rfind("Setting_", 0) != 0) out += line + "\n";
    return out;
}

game::GamePlayPanel* Panel() {
    const Game::UIManager* ui = Game::UIManager::Instance();
    return ui ? ui->GamePlayPanel() : nullptr;
}

// True for a win and a loss alike, and false while there is no level manager. A caller that wants
// a win must also count the completed words.
bool GameOver() {
    const game::LevelManager* level = game::LevelManager::Instance();
    return level && level->CurrentState() == game::LevelManager::State::Over;
}

// A missing object is a failure that names it, but the caller goes on with an empty quad: the
// fatal ASSERT_NE can't be used in a function that returns a value.
engine::ScreenQuad QuadOf(engine::Engine& e, const char* name) {
    engine::GameObject* g = e.Find(name);
    EXPECT_NE(g, nullptr) << name;
    return g ? engine::RectTransform::Of(*g).Quad() : engine::ScreenQuad{};
}

}  // namespace

// Three runs from one seed: nothing set, 0 stored under each key, and each setting overridden to
// off. Play puts the frame number before each log line, so equal logs mean the same events in the
// same frames, not only in the same order.
TEST(SettingsAtDefault, ARunPlaysAndStoresAsWithNoSettingsAtAll) {
    RunPlan plan;
    plan.seed = 2;
    plan.mistakeAfter = 4;
    plan.frames = 4200;
    const Played plain = Play(plan);
    ASSERT_TRUE(std::any_of(plain.log.begin(), plain.log.end(),
                            [](const std::string& l) { return l.find("GameOverPanel shown") != std::string::npos; }))
        << "the run never lost: it checks less than it should";
    EXPECT_EQ(plain.prefs.find("Setting_"), std::string::npos) << "a default was stored";

    RunPlan stored = plan;
    stored.before = [](engine::Harness&) {
        // Runs before the first scene is built, so the game starts with the zeros in place. They
        // are stored values, so WithoutSettings has to take them out of this run's dump again.
        for (const Option o : Settings::ALL) engine::PlayerPrefs::SetInt(Settings::Key(o), 0);
    };
    RunPlan forRun = plan;
    forRun.before = [](engine::Harness&) {
        for (const Option o : Settings::ALL) Settings::Override(o, false);
    };
    for (const RunPlan* s : {&stored, &forRun}) {
        const Played p = Play(*s);
        EXPECT_EQ(p.log, plain.log);
        EXPECT_EQ(WithoutSettings(p.prefs), plain.prefs);
    }
}

// The loss shakes and panels pop in a plain run; with less motion nothing moves off its place
// or changes size, and every line of the log (each panel and result) comes in the same frame.
TEST(ReducedMotion, NoShakeAndNoScaleTweenWhileEveryPanelAndResultKeepsItsFrame) {
    bool shook = false, scaled = false;
    std::string scaledName, shakeSeen;
    RunPlan plan;
    plan.seed = 5;
    plan.mistakeAfter = 3;
    plan.frames = 3600;
    plan.frame = [&](engine::Harness& h, int) {
        engine::Engine& e = h.GetEngine();
        if (const engine::Camera* camera = engine::Camera::Main(e)) {
            const engine::Transform& t = camera->GetTransform();
            // A camera under a parent is expected at local zero with no rotation, so an offset in
            // x or y, or a turn, counts as the shake. A camera without a parent is skipped,
            // because its local position is its place in the world.
            if (t.Parent() && (t.LocalPosition().x != 0.0f || t.LocalPosition().y != 0.0f ||
                                  !(t.LocalRotation() == engine::Quaternion::Identity())))
                shook = true, shakeSeen = std::to_string(t.LocalPosition().x) + "," + std::to_string(t.LocalPosition().y) + " " + camera->GetGameObject().Name();
        }
        ForEachObject(e, [&](engine::GameObject& g) {
            // Stops looking after the first hit, so scaledName keeps the first object found. Only
            // active objects with a RectTransform count, which leaves the others free to change
            // size.
            if (scaled || !g.ActiveInHierarchy() || !g.GetComponent<engine::RectTransform>()) return;
            // The progress bar's fill grows with the words done: a gauge, not a motion.
            if (g.Name() == "BarFill" || g.Name() == "BarBg") return;
            const engine::Vector3 s = g.GetTransform().LocalScale();
            if (s.x != 1.0f || s.y != 1.0f) {
                scaled = true;
                scaledName = g.Name();
            }
        });
    };
    // The first run shows that the hook can see a shake and a tween at all. Without it the checks
    // on the second run could pass for want of anything to find.
    const Played moving = Play(plan);
    ASSERT_TRUE(shook) << "no shake to take away";
    ASSERT_TRUE(scaled) << "no scale tween to take away";

    // Both runs share these flags and the hook only sets them to true, so without the reset the
    // first run's hits would fail the second.
    shook = scaled = false;
    plan.before = [](engine::Harness&) { Settings::Override(Option::ReducedMotion, true); };
    const Played still = Play(plan);
    EXPECT_FALSE(shook) << shakeSeen;
    EXPECT_FALSE(scaled) << scaledName << " changed size";
    EXPECT_EQ(still.log, moving.log);
    EXPECT_EQ(still.prefs, moving.prefs);
}

// Plays one game four times: a level and the daily quiz, each at normal and relaxed pace with the
// same seed, so that pace is the only difference within a pair.
TEST(RelaxedPace, ALevelsCameraRunsAtThreeQuartersAndTheLevelLastsLongerButTheQuizNever) {
    struct Seen {
        float speed = 0;
        double wonAt = -1;
        bool marked = false;
    };
    const auto play = [](MyGame::LoadGameData request, bool relaxed) {
        Seen seen;
        RunPlan plan = OneLevel(2, -1, 90);
        // OneLevel asks for an Animals level; this puts the wanted game in its place and keeps the
        // frame limit (90 * 60 = 5400) and the stop at Over.
        plan.request = request;
        plan.before = [relaxed](engine::Harness&) { Settings::Override(Option::RelaxedPace, relaxed); };
        plan.frame = [&seen](engine::Harness& h, int frame) {
            const game::LevelManager* level = game::LevelManager::Instance();
            if (frame == 1) seen.speed = level->GetCameraController()->Speed();
            engine::GameObject* mark = h.GetEngine().Find(game::RelaxedMark::NAME);
            if (mark && mark->ActiveInHierarchy()) seen.marked = true;
            // Play calls this hook before it asks until, so the frame in which the level turns
            // Over is still seen here. Over alone could be a loss, hence the word count, and the
            // test on wonAt keeps the first such time.
            if (GameOver() && seen.wonAt < 0 && level->WordCompleteCount() == static_cast<int>(level->LevelWords().size()))
                seen.wonAt = h.GetEngine().TimeInfo().time;
        };
        Play(plan);
        return seen;
    };
    const Seen level = play(LevelOf("Animals"), false), relaxedLevel = play(LevelOf("Animals"), true);
    EXPECT_FLOAT_EQ(relaxedLevel.speed, level.speed * game::LevelManager::RELAXED_PACE);
    ASSERT_GT(level.wonAt, 0) << "the bot did not win the level";
    ASSERT_GT(relaxedLevel.wonAt, 0) << "the bot did not win the relaxed level";
    EXPECT_GT(relaxedLevel.wonAt, level.wonAt + 1.0);
    EXPECT_FALSE(level.marked);
    EXPECT_TRUE(relaxedLevel.marked);

    const Seen quiz = play(DailyQuiz(), false), relaxedQuiz = play(DailyQuiz(), true);
    EXPECT_EQ(relaxedQuiz.speed, quiz.speed);
    EXPECT_FALSE(relaxedQuiz.marked) << "the quiz shows no level, so no mark beside it";
}

// Drives the harness by hand, because the switch comes after the scene is built. No step lies
// between Set and the checks, so the camera and the mark must follow within the call to Set
// itself.
TEST(RelaxedPace, SwitchedDuringALevelTheCameraSlowsAtOnceAndComesBack) {
    game_tests::RunStatics statics;
    engine::Harness h;
    MyGame::GameManager::SetLoadGameData(LevelOf("Animals"));
    game::RegisterGameScenes(h.GetEngine());
    h.GetEngine().LoadSceneNow("Main");
    h.Step();
    const game::CameraController* camera = game::LevelManager::Instance()->GetCameraController();
    const float full = camera->Speed();
    Settings::Set(Option::RelaxedPace, true);
    EXPECT_FLOAT_EQ(camera->Speed(), full * game::LevelManager::RELAXED_PACE);
    EXPECT_TRUE(h.GetEngine().Find(game::RelaxedMark::NAME)->ActiveSelf());
    Settings::Set(Option::RelaxedPace, false);
    EXPECT_EQ(camera->Speed(), full);
    EXPECT_FALSE(h.GetEngine().Find(game::RelaxedMark::NAME)->ActiveSelf());
}

// Checks the palette by itself, then the colours that live tiles and glyphs show in a played game.
// The inner block ends its harness and statics before Play makes its own.
TEST(HighContrast, LettersReadAtSevenToOneAndEveryJudgementCarriesAMarkBesideItsColour) {
    {
        game_tests::RunStatics statics;
        engine::Harness h;
        const auto field = game::FieldSettings::Default();
        for (const engine::Color face : game::HighContrastLook::TilePalette(field->palette->size()))
            EXPECT_GE(game::ContrastRatio(field->letterColor, face), 7.0f);
    }

    std::set<std::string> wordMarks;
    int crossedTiles = 0, tilesSeen = 0;
    bool darkField = true;
    RunPlan plan = OneLevel(2, 3, 60);
    plan.before = [](engine::Harness&) { Settings::Override(Option::HighContrast, true); };
    plan.frame = [&](engine::Harness& h, int) {
        engine::Engine& e = h.GetEngine();
        darkField = darkField && engine::Camera::Main(e)->BackgroundColor() == game::HighContrastLook::FIELD_BACKGROUND;
        for (const auto& group : game::LevelManager::Instance()->TileGenerator()->Tiles()) {
            if (!group) continue;
            for (const auto& ref : group->Tiles()) {
                const auto* tile = dynamic_cast<const game::LetterTile*>(ref.Get());
                if (!tile || tile->Pressed()) continue;
                ++tilesSeen;
                for (const auto& glyph : tile->SpriteLetters()) {
                    if (glyph->GetGameObject().Name() != "Letter") continue;
                    EXPECT_GE(game::ContrastRatio(glyph->SpriteRenderer()->GetColor(), tile->Color()), 7.0f);
                }
            }
        }
        // The mark is read whenever it is showing, and the set folds the repeats of many frames
        // into one entry for each text. The comparison below therefore also fails on a third,
        // unexpected mark.
        if (engine::GameObject* mark = e.Find(game::HighContrastLook::WORD_MARK); mark && mark->ActiveInHierarchy())
            wordMarks.insert(mark->GetComponent<engine::Text>()->GetText());
        // Counted afresh in each frame, so after Play it holds the count of the last frame.
        // Without the reset, one cross shown for ten frames would come to ten.
        crossedTiles = 0;
        ForEachObject(e, [&](engine::GameObject& g) { crossedTiles += g.Name() == game::HighContrastLook::TILE_MARK; });
    };
    Play(plan);
    EXPECT_GT(tilesSeen, 0);
    EXPECT_TRUE(darkField);
    EXPECT_EQ(wordMarks, (std::set<std::string>{"\uF5E0", "\uF159"})) << "a tick for the word, a cross for the loss";
    EXPECT_EQ(crossedTiles, 1) << "the wrong tile is crossed";
}

// Each piece must land at its mirror image: on a screen 1000 wide, a centre at x 120 must move to
// 880 with its height unchanged.
TEST(LeftHanded, BothTopBarsSwapSidesAtOnceAndBack) {
    struct Screen {
        const char* scene;
        std::vector<const char*> pieces;
        const char* coins;
    } const screens[] = {
        {"MainMenu", {"SoundButton", "RatingButton", "SettingsButton", "CoinChip", "RewardCoinsButton"}, "CoinChip"},
        {"Main", {"SoundButton", "LevelGroup", "CoinCounter"}, "CoinCounter"},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.scene);
        game_tests::RunStatics statics;
        engine::Harness h;
        engine::Engine& e = h.GetEngine();
        MyGame::GameManager::SetLoadGameData(LevelOf("Animals"));
        game::RegisterGameScenes(e);
        e.LoadSceneNow(s.scene);
        h.Step(2);
        const float width = static_cast<float>(e.ScreenWidth());
        std::vector<engine::ScreenQuad> before;
        for (const char* piece : s.pieces) before.push_back(QuadOf(e, piece));
        Settings::Set(Option::LeftHanded, true);
        h.Step();
        for (size_t i = 0; i < s.pieces.size(); ++i) {
            const engine::ScreenQuad now = QuadOf(e, s.pieces[i]);
            EXPECT_NEAR(now.center.x, width - before[i].center.x, 0.5f) << s.pieces[i];
            EXPECT_NEAR(now.center.y, before[i].center.y, 0.01f) << s.pieces[i];
        }
        // The mirror check passes from either starting side, so these two lines fix which side is
        // the left-handed one.
        EXPECT_GT(QuadOf(e, "SoundButton").center.x, width * 0.5f) << "sound on the right";
        EXPECT_LT(QuadOf(e, s.coins).center.x, width * 0.5f) << "coins on the left";
        Settings::Set(Option::LeftHanded, false);
        h.Step();
        for (size_t i = 0; i < s.pieces.size(); ++i)
            EXPECT_NEAR(QuadOf(e, s.pieces[i]).center.x, before[i].center.x, 0.01f) << s.pieces[i];
    }
}

// The label's text tells the phase: the placeholder while the word is presented, empty when
// spelling begins, then the letters found so far. The hook checks the hint against each of these
// and counts frames, so that the run can't pass without a hint being seen.
TEST(WordHint, TheWordShowsWhilePlayedAndEachFoundLetterCoversItsOwn) {
    int framesHinted = 0, framesFilling = 0;
    bool hintedInPresentation = false, wasShown = false;
    RunPlan plan = OneLevel(2, -1, 40);
    plan.before = [](engine::Harness&) { Settings::Override(Option::WordHint, true); };
    plan.frame = [&](engine::Harness&, int) {
        game::GamePlayPanel* panel = Panel();
        engine::Text* hint = game::WordHintLabel::Find(*panel->WordGroup());
        const bool shown = hint && hint->GetGameObject().ActiveInHierarchy();
        const std::string& found = panel->WordTxt()->GetText();
        if (found == game::GamePlayPanel::WORD_PLACEHOLDER) hintedInPresentation = hintedInPresentation || shown;
        const bool appeared = shown && !wasShown;
        // Must be updated before the return below. Otherwise a hidden frame would leave it true,
        // and the hint for the next word would not count as newly appeared.
        wasShown = shown;
        if (!shown) return;
        ++framesHinted;
        EXPECT_LT(hint->GetColor().a, panel->WordTxt()->GetColor().a);
        if (appeared) {
            const std::string* target = game::LevelManager::Instance()->TargetWord();
            ASSERT_NE(target, nullptr);
            EXPECT_EQ(hint->GetText(), *target) << "the word now to spell";
            EXPECT_TRUE(found.empty());
        }
        if (found.empty()) return;
        ++framesFilling;
        // Searching back from position 0 tests for a prefix: with the hint CAT, found CA gives 0,
        // while AT gives npos and fails.
        EXPECT_EQ(hint->GetText().rfind(found, 0), 0u) << "the found letters begin the word";
        // The edge is the centre less half the width. Both labels have to start from the same edge
        // and be aligned left, or a found letter would not lie over its own in the hint.
        const engine::ScreenQuad a = engine::RectTransform::Of(hint->GetGameObject()).Quad();
        const engine::ScreenQuad b = engine::RectTransform::Of(panel->WordTxt()->GetGameObject()).Quad();
        EXPECT_EQ(a.center.x - a.width * 0.5f, b.center.x - b.width * 0.5f) << "both from the same left edge";
        EXPECT_EQ(hint->Horizontal(), engine::HorizontalAlign::Left);
        EXPECT_EQ(panel->WordTxt()->Horizontal(), engine::HorizontalAlign::Left);
    };
    Play(plan);
    EXPECT_GT(framesHinted, 60);
    EXPECT_GT(framesFilling, 10);
    EXPECT_FALSE(hintedInPresentation) << "the hint gives nothing away while the word is presented";
}

TEST(WordHint, SwitchedOffDuringAWordItGoesAndTheWordIsCentredAgain) {
    RunPlan plan = OneLevel(2, -1, 20);
    // Stored with Set, not Override: a run's value outranks the stored choice, so under an
    // override the later Set to false would change nothing.
    plan.before = [](engine::Harness&) { Settings::Set(Option::WordHint, true); };
    bool switched = false;
    plan.frame = [&](engine::Harness&, int) {
        game::GamePlayPanel* panel = Panel();
        engine::Text* hint = game::WordHintLabel::Find(*panel->WordGroup());
        if (switched || !hint || !hint->GetGameObject().ActiveSelf()) return;
        Settings::Set(Option::WordHint, false);
        switched = true;
        EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
        EXPECT_EQ(panel->WordTxt()->Horizontal(), engine::HorizontalAlign::Center);
        const engine::Vector2 size = engine::RectTransform::Of(panel->WordTxt()->GetGameObject()).SizeDelta();
        EXPECT_EQ(size.x, 0.0f);
    };
    Play(plan);
    // The checks sit inside the hook, so without this the test would pass if the hint had not
    // appeared.
    EXPECT_TRUE(switched);
}

// With mistakeAfter at 2 the bot finds two letters and then errs, so the expected pulses are two
// ticks and one buzz, in that order. With the setting stored as off, the same game must give none.
TEST(Haptics, ARightLetterTicksAndALossBuzzesThroughTheDevicesVibrator) {
    for (const bool storedOff : {false, true}) {
        SCOPED_TRACE(storedOff ? "switched off" : "the device's default");
        RecordingHaptics vibrator;
        RunPlan plan = OneLevel(2, 2, 60);
        plan.before = [&vibrator, storedOff](engine::Harness&) {
            engine::Haptics::Install(&vibrator);
            // Comes after Install, so that the answer is about the recorder, which can vibrate. It
            // is only a default, and the stored false in the second pass outranks it.
            Settings::SetPlatformDefault(Option::Haptics, engine::Haptics::Available());
            if (storedOff) Settings::Set(Option::Haptics, false);
        };
        Play(plan);
        const std::vector<int> expected =
            storedOff ? std::vector<int>{}
                      : std::vector<int>{game::HapticFeedback::RIGHT_LETTER_MILLISECONDS,
                                         game::HapticFeedback::RIGHT_LETTER_MILLISECONDS,
                                         game::HapticFeedback::LOSS_MILLISECONDS};
        EXPECT_EQ(vibrator.pulses, expected);
    }
}

TEST(LargeLetters, LettersGrowAndTheLongestTextsStillFitTheirPills) {
    game_tests::RunStatics statics;
    engine::Harness h;
    engine::Engine& e = h.GetEngine();
    Settings::Override(Option::LargeLetters, true);
    MyGame::GameManager::SetLoadGameData(LevelOf("Animals"));
    game::RegisterGameScenes(e);
    e.LoadSceneNow("Main");
    h.StepSeconds(1);
    const game::GamePlayPanel* panel = Panel();
    const engine::Text* word = panel->WordTxt();
    const engine::Text* level = panel->LvlTxt();
    const engine::Text* coins = e.Find("CoinCounter")->GetComponentInChildren<engine::Text>(true);
    EXPECT_FLOAT_EQ(word->FontSize(), 72.0f * game::LargeLetters::TEXT_SCALE);
    EXPECT_FLOAT_EQ(level->FontSize(), 44.0f * game::LargeLetters::TEXT_SCALE);
    EXPECT_FLOAT_EQ(coins->FontSize(), 48.0f * game::LargeLetters::TEXT_SCALE);

    const engine::Vector2 box = game::FieldSettings::Default()->letterBox * game::LargeLetters::TILE_LETTER_SCALE;
    int fitted = 0;
    h.StepUntil(
        [&] {
            ForEachObject(e, [&](engine::GameObject& g) {
                if (const auto* fit = g.GetComponent<game::SpriteSizeConstraintner>()) {
                    EXPECT_EQ(fit->MaxWidthAndHeight(), box);
                    ++fitted;
                }
            });
            return fitted > 0;
        },
        20 * 60);
    EXPECT_GT(fitted, 0);
    EXPECT_LE(box.x, 0.8f) << "the letter keeps a margin on its tile";

    // Nothing clipped on a 360 dp-wide phone: the widest word, level and balance inside their pills.
    std::string widest;
    // Width decides, not the number of letters: a short word with wide letters can outmeasure a
    // longer one with narrow letters.
    float widestWidth = 0;
    for (const game::Category& c : *game::Categories::Default())
        for (std::string w : c.words) {
            // The words are measured in capitals. The parameter is unsigned char because toupper
            // is undefined for a negative char.
            std::transform(w.begin(), w.end(), w.begin(), [](unsigned char ch) { return std::toupper(ch); });
            const float width = engine::MeasureText(h.Atlas(), word->Font(), w, word->FontSize()).x;
            if (width > widestWidth) widestWidth = width, widest = w;
        }
    const auto inside = [&h](const engine::Text& t, const std::string& text) {
        const float room = engine::RectTransform::Of(t.GetGameObject()).Rect().width;
        return engine::MeasureText(h.Atlas(), t.Font(), text, t.FontSize()).x <= room;
    };
    EXPECT_TRUE(inside(*word, widest)) << widest;
    // Stands for a three-digit level, as the line below does for a five-digit balance; longer
    // numbers are not covered.
    EXPECT_TRUE(inside(*level, "Level 999"));
    EXPECT_TRUE(inside(*coins, "99999"));
}
