/*
 * Checks how many and which words a level draws, then plays the real game scene through simulated
 * taps and key presses. In the scene tests Load puts the request in place and loads the scene, and
 * only after it do the manager, generator, controller and camera pointers hold anything. Tiles are
 * looked up in the generator's groups, projected to screen points and tapped there, so a tap has
 * to find its tile as a finger would. Results come in through the GameResulted event and gather in
 * one vector. The generator's target letters tell whether a word has been handed to the field, and
 * many tests step until they are there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "testsupport/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bot/AutoPlayer.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/Group.h"
#include "game/gameplay/LetterTile.h"
#include "game/gameplay/LevelManager.h"
#include "game/gameplay/TilesGenerator.h"
#include "game/hud/GamePlayPanel.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MainScene.h"
#include "game/common/AudioManager.h"
#include "tests/game/RunStatics.h"
#include "tests/game/BotFrame.h"

namespace game::level_test {
namespace {

using namespace engine;
using MyGame::GameContinueType;
using MyGame::GameLevelType;


// ---------------------------------------------------------------- the level table

class LevelTable : public ::testing::Test {
protected:
    // No scene is loaded for these tests: the word functions are static and are called without a
    // manager.
    Harness h;
};

TEST_F(LevelTable, WordCountPerLevelBandDrawsEveryValueOfItsRangeAndNoOther) {
    struct Band {
        int level, low, high;
    };
    // Both edges of the bands are listed, since that is where an off-by-one would show: 9 still
    // draws 5 or 6 words, 10 already 8 or 9. Levels below zero count as the lowest band, and 250
    // as the highest.
    const Band bands[] = {{-3, 4, 4}, {0, 4, 4}, {4, 4, 4},     {5, 5, 6},     {9, 5, 6},     {10, 8, 9},
                          {19, 8, 9}, {20, 11, 12}, {39, 11, 12}, {40, 14, 15}, {59, 14, 15}, {60, 17, 17},
                          {250, 17, 17}};
    for (const Band& band : bands) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(LevelManager::GetWordCountForLevel(band.level));
        // No range is wider than two values, so low and high are the whole of it. Where they are
        // equal the set shrinks to one element: {4, 4} is just {4}.
        EXPECT_EQ(seen, (std::set<int>{band.low, band.high})) << "level " << band.level;
    }
}

TEST_F(LevelTable, BelowLevelFiveOnlyTheShortestWordsAreDrawnWithoutRepeats) {
    // Stable by length, the eight shortest are CAT DOG OWL BEE ANT LION HORSE ZEBRA: TIGER ties
    // with the fifth-letter words but comes later in the pool.
    const std::vector<std::string> pool = {"ELEPHANT", "CAT", "GIRAFFE", "DOG",   "HORSE", "OWL",
                                           "ZEBRA",    "BEE", "LION",    "TIGER", "ANT",   "PANTHER"};
    const std::set<std::string> shortest = {"CAT", "DOG", "OWL", "BEE", "ANT", "LION", "HORSE", "ZEBRA"};
    std::set<std::string> drawnAtFour, drawnAtFive;
    // One round shows only 4 of the 8 short words, or 5 to 6 of all 12, so the draws are gathered
    // over many rounds until a word still missing can only mean that it is never drawn.
    for (int i = 0; i < 300; ++i) {
        const std::vector<std::string> four = LevelManager::GetWordsForLevel(4, pool);
        ASSERT_EQ(four.size(), 4u);
        EXPECT_EQ(std::set<std::string>(four.begin(), four.end()).size(), 4u) << "no word twice";
        drawnAtFour.insert(four.begin(), four.end());
        const std::vector<std::string> five = LevelManager::GetWordsForLevel(5, pool);
        ASSERT_TRUE(five.size() == 5 || five.size() == 6) << five.size();
        EXPECT_EQ(std::set<std::string>(five.begin(), five.end()).size(), five.size());
        drawnAtFive.insert(five.begin(), five.end());
    }
    EXPECT_EQ(drawnAtFour, shortest);
    // From level 5 the limit to short words is gone: ELEPHANT and TIGER must turn up too.
    EXPECT_EQ(drawnAtFive, std::set<std::string>(pool.begin(), pool.end()));
}

TEST_F(LevelTable, APoolSmallerThanTheCountYieldsAllOfItInRandomOrder) {
    const std::vector<std::string> pool = {"SUN", "MOON", "STAR"};
    std::set<std::vector<std::string>> orders;
    // Level 1 asks for 4 words and level 60 for 17, so the pool of three is too small on both
    // sides of the level 5 limit. Three words have 3! = 6 orders, and 120 draws that all gave the
    // same one would mean no shuffling.
    for (const int level : {1, 60})
        for (int i = 0; i < 60; ++i) {
            const std::vector<std::string> words = LevelManager::GetWordsForLevel(level, pool);
            EXPECT_EQ(std::set<std::string>(words.begin(), words.end()), std::set<std::string>(pool.begin(), pool.end()));
            orders.insert(words);
        }
    EXPECT_GT(orders.size(), 1u) << "the order is drawn";
}

// ---------------------------------------------------------------- the game scene

class MainGame : public ::testing::Test {
protected:

    // The request has to be set before the scene loads, because level, words and speed already
    // follow it when Load returns. Stored values such as a level must be written before this call
    // for the same reason. The scene loads within the call, so the manager can be fetched right
    // after it.
    void Load(MyGame::LoadGameData request = {}) {
        MyGame::GameManager::SetLoadGameData(request);
        RegisterGameScenes(e);
        e.LoadSceneNow(MainScene::NAME);
        manager = LevelManager::Instance();
        ASSERT_NE(manager, nullptr);
        generator = manager->TileGenerator();
        controller = manager->GetCameraController();
        camera = Camera::Main(e);
        LevelManager::GameResulted.Add([this](bool won) { results.push_back(won); });
    }

    // False while a word is being presented, and again from the completing tap until the next word
    // is shown.
    bool FieldIsLive() const { return !generator->TargetLetters().empty(); }

    // The lowest unpressed tile well inside the screen that the predicate accepts.
    template <class Pred>
    Tile* VisibleTile(Pred accept) const {
        // Screen y grows upwards and the camera climbs, so the lowest tile is the one that will
        // leave the screen first. The limits on x and y apply to the tile's centre and keep taps
        // clear of the edges and the top bar. Groups and tiles may already be gone, hence the null
        // checks.
        Tile* best = nullptr;
        float bestY = 0;
        for (const auto& group : generator->Tiles()) {
            if (!group) continue;
            for (const auto& ref : group->Tiles()) {
                Tile* tile = ref.Get();
                if (!tile || tile->Pressed() || !accept(*tile)) continue;
                const Vector3 p = camera->WorldToScreenPoint(tile->GetTransform().Position());
                if (p.y < 300 || p.y > 1500 || p.x < 120 || p.x > 960) continue;
                if (!best || p.y < bestY) best = tile, bestY = p.y;
            }
        }
        return best;
    }
    // A blank tile is no LetterTile, so the cast gives null and it bears no letter at all.
    static bool Bears(const Tile& tile, char16_t letter) {
        const auto* l = dynamic_cast<const LetterTile*>(&tile);
        return l && l->Letter() == letter;
    }
    // Steps until such a tile is on screen, then returns it (null when none came).
    template <class Pred>
    Tile* AwaitTile(Pred accept, int maxFrames = 1200) {
        // The search runs inside the condition, so the tile returned is the one seen on the frame
        // where stepping stopped. If the frames run out, the last search has left null here.
        Tile* found = nullptr;
        h.StepUntil([&] { return (found = VisibleTile(accept)) != nullptr; }, maxFrames);
        return found;
    }
    Tile* AwaitRightTile() {
        // The target letter is read anew on each frame, so the wait follows it if it changes
        // meanwhile.
        return AwaitTile([this](const Tile& t) { return Bears(t, manager->TargetLetter()); });
    }
    // The camera may be moving, so the screen point is worked out at the moment of the tap and not
    // kept from the search.
    void Tap(const Tile& tile) { h.Tap(camera->WorldToScreenPoint(tile.GetTransform().Position()).XY()); }

    // Spells the current word, one tap per letter; returns false if a letter never came.
    bool SpellCurrentWord() {
        // Between words the old letters are still judged against the next word, so spelling must
        // not begin before the field has its new letters.
        if (!h.StepUntil([this] { return FieldIsLive(); }, 900)) return false;
        const int word = manager->WordCompleteCount();
        // The count going up ends the loop for a finished word, the state for a game that is over.
        // A lost game therefore also returns true, and callers look at the results for the
        // outcome.
        while (manager->WordCompleteCount() == word && manager->CurrentState() == LevelManager::State::Playing) {
            Tile* tile = AwaitRightTile();
            if (!tile) return false;
            Tap(*tile);
        }
        return true;
    }

    void StepWithBot(AutoPlayer& bot, int frames) {
        for (int i = 0; i < frames; ++i) game_tests::StepWithBot(h, bot);
    }

    // The harness must be declared before e, which is bound to its engine while the members are
    // initialised in this order.
    Harness h;
    Engine& e = h.GetEngine();
    LevelManager* manager = nullptr;
    TilesGenerator* generator = nullptr;
    CameraController* controller = nullptr;
    Camera* camera = nullptr;
    std::vector<bool> results;
};

TEST_F(MainGame, ANewRandomGameStartsAtOnceAndTheFieldWaitsForTheFirstWord) {
    Load();
    EXPECT_EQ(manager->Id(), "");
    EXPECT_EQ(manager->Level(), 1);
    ASSERT_EQ(manager->LevelWords().size(), 4u);
    for (const std::string& w : manager->LevelWords())
        EXPECT_TRUE(std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) << w;
    EXPECT_FLOAT_EQ(controller->Speed(), manager->GetSpeedForLevel(1));
    EXPECT_FLOAT_EQ(controller->Speed(), MainScene::Settings::Default()->minAndMaxSpeed.x);

    // One step is enough for the state to become Playing, but the field gets its letters only once
    // the presentation is through. The two are separate conditions, and a test that needs the
    // letters has to wait for them.
    h.Step();
    EXPECT_EQ(manager->CurrentState(), LevelManager::State::Playing);
    EXPECT_FALSE(controller->Active()) << "the camera waits while the word is presented";
    EXPECT_TRUE(generator->TargetLetters().empty());
    ASSERT_TRUE(h.StepUntil([this] { return FieldIsLive(); }, 900));
    const std::string& first = manager->LevelWords()[0];
    // Copying char by char into UTF-16 is right here because the words were just found to be A to
    // Z only.
    EXPECT_EQ(generator->TargetLetters(), std::u16string(first.begin(), first.end()));
    EXPECT_TRUE(controller->Active());
    EXPECT_EQ(manager->TargetLetter(), static_cast<char16_t>(first[0]));
}

TEST_F(MainGame, CameraSpeedFollowsTheLevel) {
    Load();
    manager->SetMinAndMaxSpeed({2, 8});
    EXPECT_FLOAT_EQ(manager->GetSpeedForLevel(4), 2.0f);
    // The range is 6 wide and the share is level / 30: level 5 gives 2 + 6 * 5 / 30 = 3, level 29
    // gives 7.8. Below 5 the speed is held at the minimum, so it jumps from 2 to 3 instead of
    // climbing from level 1, and from 30 on it stays at the maximum.
    EXPECT_FLOAT_EQ(manager->GetSpeedForLevel(5), 3.0f) << "a sixth of the way at level 5";
    EXPECT_FLOAT_EQ(manager->GetSpeedForLevel(29), 2.0f + 6.0f * 29.0f / 30.0f);
    EXPECT_FLOAT_EQ(manager->GetSpeedForLevel(30), 8.0f);
    EXPECT_FLOAT_EQ(manager->GetSpeedForLevel(60), 8.0f);
}

TEST_F(MainGame, AStoredLevelChoosesTheCountAndTheSpeed) {
    // The level is stored under "Level_" plus the request's id. Level 60 draws exactly 17 words,
    // so the count can be checked without allowing for a range, provided the Animals list has at
    // least that many.
    h.Prefs().SetInt("Level_Animals", 60);
    MyGame::LoadGameData request;
    request.id = "Animals";
    Load(request);
    EXPECT_EQ(manager->Level(), 60);
    EXPECT_EQ(manager->LevelWords().size(), 17u);
    EXPECT_FLOAT_EQ(controller->Speed(), MainScene::Settings::Default()->minAndMaxSpeed.y);
    const std::vector<std::string> animals = ResourceManager::GetWords("Animals");
    for (const std::string& w : manager->LevelWords())
        EXPECT_NE(std::find(animals.begin(), animals.end(), w), animals.end()) << w;
}

TEST_F(MainGame, TheDailyQuizHasTenWordsAtTheCamerasAuthoredSpeed) {
    MyGame::LoadGameData request;
    request.GameLevelType = GameLevelType::DailyChallenge;
    Load(request);
    const std::vector<std::string>& words = manager->LevelWords();
    EXPECT_EQ(words.size(), 10u);
    EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), 10u);
    // The daily quiz takes neither its count nor its speed from the level: cameraSpeed is a
    // setting of its own beside minAndMaxSpeed.
    EXPECT_FLOAT_EQ(controller->Speed(), MainScene::Settings::Default()->cameraSpeed);
}

TEST_F(MainGame, AContinuedGameIgnoresTapsUntilStartedAndStartsOnlyOnce) {
    MyGame::LoadGameData request;
    request.GameContinueType = GameContinueType::Continue;
    Load(request);
    h.Step(30);
    EXPECT_EQ(manager->CurrentState(), LevelManager::State::None);
    // The field is laid out before the game starts, so there is already a tile to tap, and at this
    // point it doesn't matter which.
    Tile* tile = AwaitTile([](const Tile&) { return true; }, 600);
    ASSERT_NE(tile, nullptr);
    Tap(*tile);
    EXPECT_FALSE(tile->Pressed()) << "a click before the start leaves the tile as it was";
    EXPECT_TRUE(results.empty());

    h.PressKey(Key::P);
    EXPECT_EQ(manager->CurrentState(), LevelManager::State::Playing);
    Tile* right = AwaitRightTile();
    ASSERT_NE(right, nullptr);
    Tap(*right);
    ASSERT_EQ(manager->ElapsedLetters().size(), 1u);
    h.PressKey(Key::P);
    // A restart would have cleared the spelled letters, so the one letter still there shows that
    // the second press changed nothing.
    EXPECT_EQ(manager->ElapsedLetters().size(), 1u) << "P does not restart a game under way";
    EXPECT_EQ(manager->CurrentState(), LevelManager::State::Playing);
}

TEST_F(MainGame, ARightLetterMovesTheWordOnAndTheCompletingTapBreaksTheFieldWithIt) {
    Load();
    ASSERT_TRUE(h.StepUntil([this] { return FieldIsLive(); }, 900));
    const std::string word = manager->LevelWords()[0];
    Tile* first = AwaitRightTile();
    ASSERT_NE(first, nullptr);
    // The tile may be destroyed before the word is done. The Ref can still be asked then, while
    // the plain pointer can't, and the tile's height is noted now for the same reason.
    const Ref<Tile> firstRef(first);
    const float firstY = first->GetTransform().Position().y;
    Tap(*first);
    EXPECT_TRUE(first->Pressed());
    EXPECT_EQ(manager->ElapsedLetters(), word.substr(0, 1));
    // Letters are used up from the front: after the C of CAT the field still needs "AT".
    EXPECT_EQ(generator->TargetLetters(), std::u16string(word.begin() + 1, word.end()));
    EXPECT_TRUE(h.LogLines().Contains("Elapsed:" + word.substr(0, 1) + " Target:" + word + " correct:False Elapsed Length:1  Length:" +
                                      std::to_string(word.size())));
    EXPECT_NE(e.Find("TileSuccessEffect"), nullptr);

    Ref<Tile> last;
    // The loop ends with the tap that completes the word, so last then refers to the completing
    // tile.
    while (manager->WordCompleteCount() == 0) {
        Tile* tile = AwaitRightTile();
        ASSERT_NE(tile, nullptr);
        last = tile;
        Tap(*tile);
    }
    EXPECT_TRUE(h.LogLines().Contains("Elapsed:" + word + " Target:" + word + " correct:True Elapsed Length:" +
                                      std::to_string(word.size()) + "  Length:" + std::to_string(word.size())));
    EXPECT_FALSE(last) << "judged before it was pressed, the completing tile bursts with the field";
    // Tiles pressed earlier stay, unless the camera has left them behind and the field dropped them.
    const bool leftBehind = camera->GetTransform().Position().y - firstY > generator->EndCoverage();
    EXPECT_TRUE(firstRef || leftBehind) << "tiles pressed earlier stay";
    for (const auto& group : generator->Tiles()) {
        if (!group) continue;  // a group left behind may be gone already
        // Unpressed tiles burst with the field, so whatever is left in a group is either an
        // emptied reference or a tile that was pressed.
        for (const auto& tile : group->Tiles()) EXPECT_TRUE(!tile || tile->Pressed());
    }
    EXPECT_TRUE(generator->TargetLetters().empty()) << "nothing is needed until the next word is shown";
    EXPECT_TRUE(controller->Active()) << "the camera keeps moving between words";

    // Until the next word is shown, the old letters are judged against the next word.
    const std::string& next = manager->LevelWords()[1];
    // The spelled letters are not cleared yet, so their number is the index into the next word.
    // After CAT, LION would want its letter 3, the N, while OWL has no letter 3 and gives '0'.
    EXPECT_EQ(manager->TargetLetter(), next.size() > word.size() ? static_cast<char16_t>(next[word.size()]) : u'0');
    ASSERT_TRUE(h.StepUntil([this] { return FieldIsLive(); }, 900));
    EXPECT_EQ(manager->ElapsedLetters(), "");
    EXPECT_EQ(generator->TargetLetters(), std::u16string(next.begin(), next.end()));
}

// A wrong letter tile (false) or a blank one (true).
class MainGameLoss : public MainGame, public ::testing::WithParamInterface<bool> {};

TEST_P(MainGameLoss, AWrongTapLosesShakesAndIsMarkedPressedOnceJudged) {
    const bool blank = GetParam();
    Load();
    ASSERT_TRUE(h.StepUntil([this] { return FieldIsLive(); }, 900));
    // The two cases don't overlap: the first takes only tiles without a letter, the second only
    // letter tiles whose letter is not the one wanted.
    Tile* wrong = blank ? AwaitTile([](const Tile& t) { return dynamic_cast<const LetterTile*>(&t) == nullptr; })
                        : AwaitTile([this](const Tile& t) {
                              return dynamic_cast<const LetterTile*>(&t) && !Bears(t, manager->TargetLetter());
                          });
    ASSERT_NE(wrong, nullptr);
    GameObject* cameraObject = &camera->GetGameObject();
    Tap(*wrong);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(manager->CurrentState(), LevelManager::State::Over);
    EXPECT_TRUE(wrong->Pressed());
    EXPECT_FALSE(controller->Active());
    EXPECT_NE(e.Find("TileFailEffect"), nullptr);
    EXPECT_NE(cameraObject->GetTransform().LocalPosition(), Vector3::Zero()) << "the camera shakes";
    // A loss leaves the stored level where it was; a win at level 1 moves it to 2.
    EXPECT_EQ(ResourceManager::GetLevelForId(""), 1);
    EXPECT_TRUE(h.LogLines().Contains("Game lost: level 1, 0 of 4 words"));

    // The camera has stopped and the field has not burst, so a tile must already be on screen and
    // a short wait will do.
    Tile* another = AwaitTile([](const Tile&) { return true; }, 60);
    ASSERT_NE(another, nullptr);
    Tap(*another);
    EXPECT_FALSE(another->Pressed()) << "clicks after the end are dropped";
    EXPECT_EQ(results.size(), 1u);
}

// Bool() runs the test twice, with false for the wrong letter and true for the blank tile.
INSTANTIATE_TEST_SUITE_P(WrongLetterAndBlank, MainGameLoss, ::testing::Bool());

TEST_F(MainGame, AGameLostWhileAWordIsPresentedKeepsTheFieldStill) {
    Load();
    h.Step(10);
    ASSERT_FALSE(FieldIsLive());
    // Blank tiles pass this check as well, since they bear no letter. Either kind loses the game,
    // even before the field is live.
    Tile* wrong = VisibleTile([this](const Tile& t) { return !Bears(t, manager->TargetLetter()); });
    ASSERT_NE(wrong, nullptr) << "the first screenful is already there";
    Tap(*wrong);
    ASSERT_EQ(results, std::vector<bool>{false});
    // The presentation was under way when the game ended. If its end still took effect, the camera
    // would start and the letters would be handed over during these seconds.
    h.StepSeconds(10);  // well past the presentation
    EXPECT_FALSE(controller->Active()) << "the camera stays stopped after the end";
    EXPECT_TRUE(generator->TargetLetters().empty());
}

TEST_F(MainGame, TheLastLetterEndsTheGameBeforeThePanelHasLandedIt) {
    Load();
    GamePlayPanel* panel = manager->GamePlayPanel();
    ASSERT_NE(panel, nullptr);
    std::string wordShownAtTheEnd;
    bool cameraActiveAtTheEnd = true;
    // The values are taken inside the event because the panel goes on animating afterwards. The
    // camera flag starts as true, so the check below fails if this listener is never called.
    LevelManager::GameResulted.Add([&](bool) {
        wordShownAtTheEnd = panel->WordTxt() ? panel->WordTxt()->GetText() : "?";
        cameraActiveAtTheEnd = controller->Active();
    });
    // Level 1 has four words, and the tap that completes the fourth ends the game within this
    // loop.
    for (size_t w = 0; w < 4; ++w) ASSERT_TRUE(SpellCurrentWord()) << "word " << w;
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(manager->CurrentState(), LevelManager::State::Over);
    // All words are done, so there is no target word left and the pointer is null.
    EXPECT_EQ(manager->TargetWord(), nullptr);
    const std::string& last = manager->LevelWords().back();
    EXPECT_NE(wordShownAtTheEnd, last) << "the last letter was still in flight";
    EXPECT_FALSE(cameraActiveAtTheEnd);
    EXPECT_EQ(ResourceManager::GetLevelForId(""), 2);
    EXPECT_TRUE(h.LogLines().Contains("Game won: level 1, 4 of 4 words"));
    h.StepSeconds(3);
    EXPECT_EQ(panel->WordTxt()->GetText(), last) << "the panel's letter animation ran on to its end";
    EXPECT_EQ(manager->WordCompleteCount(), 4) << "no word after the last";
    EXPECT_FALSE(controller->Active());
}

TEST_F(MainGame, TheSoundButtonSwitchesSoundAndLeavesTheGameAlone) {
    Load();
    h.Step(5);
    GameObject* button = e.Find("SoundButton");
    ASSERT_NE(button, nullptr);
    // The tap toggles the sound, so it has to be on beforehand for the check after the tap to mean
    // anything.
    ASSERT_TRUE(AudioManager::IsSoundEnable());
    h.Tap(RectTransform::Of(*button).Quad().center);
    EXPECT_FALSE(AudioManager::IsSoundEnable());
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(manager->CurrentState(), LevelManager::State::Playing);
}

// The word pill and the chips are opaque and lie where tiles enter: a finger on them must never
// reach a tile hidden behind (a tap on the pill used to lose the game).
TEST_F(MainGame, TapsOnTheTopBarNeverReachATileBehindIt) {
    Load();
    ASSERT_TRUE(h.StepUntil([this] { return FieldIsLive(); }, 900));
    for (const char* name : {"WordBg", "LevelGroup", "CoinCounter"}) {
        SCOPED_TRACE(name);
        GameObject* element = e.Find(name);
        ASSERT_NE(element, nullptr);
        // A tile whose centre has come in behind the element.
        Ref<Tile> behind;
        Vector2 at;
        // The quad and the tile's point are compared in the same screen units, anew on each frame
        // while the field scrolls. Point and tile are stored on the frame that matches, so the tap
        // lands right where the hidden tile is.
        ASSERT_TRUE(h.StepUntil([&] {
            const ScreenQuad quad = RectTransform::Of(*element).Quad();
            for (const auto& group : generator->Tiles())
                for (const auto& ref : group ? group->Tiles() : engine::RecycledVector<Ref<Tile>>{}) {
                    Tile* tile = ref.Get();
                    if (!tile || tile->Pressed()) continue;
                    at = camera->WorldToScreenPoint(tile->GetTransform().Position()).XY();
                    if (quad.Contains(at)) {
                        behind = tile;
                        return true;
                    }
                }
            return false;
        }, 1200)) << "no tile passed behind it";
        h.Tap(at);
        EXPECT_EQ(manager->CurrentState(), LevelManager::State::Playing);
        // The tile must still exist as well as be unpressed, because a tap that got through could
        // also have burst it.
        ASSERT_TRUE(behind);
        EXPECT_FALSE(behind->Pressed());
    }
    EXPECT_TRUE(results.empty());
}

// ---------------------------------------------------------------- the bot

TEST_F(MainGame, TheBotWinsAGameThroughTheTouchPathAndThenStops) {
    Load();
    size_t letters = 0;
    // Each letter takes exactly one right tap, so words of 3, 4, 5 and 5 letters make 17. The sum
    // is taken before playing because the manager belongs to this scene, and the next level
    // replaces it.
    for (const std::string& w : manager->LevelWords()) letters += w.size();
    AutoPlayer bot({});
    // Past the win the next level loads and waits for its play button, which the bot leaves.
    StepWithBot(bot, 60 * 90);
    // A single entry also shows that the bot did not play the next level, which would have added a
    // second result.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(bot.RightTaps(), static_cast<int>(letters));
    EXPECT_EQ(bot.WrongTaps(), 0);
    EXPECT_TRUE(bot.Stopped());
}

TEST_F(MainGame, TheBotMakesItsMistakeAfterTheGivenRightTaps) {
    Load();
    AutoPlayer::Options options;
    // The first three taps are right and the fourth is wrong on purpose. That one ends the game,
    // so the counts stay at 3 and 1 however many frames follow.
    options.mistakeAfter = 3;
    AutoPlayer bot(options);
    StepWithBot(bot, 60 * 60);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(bot.RightTaps(), 3);
    EXPECT_EQ(bot.WrongTaps(), 1);
    EXPECT_EQ(ResourceManager::GetLevelForId(""), 1);
}

TEST_F(MainGame, TheBotStartsAContinuedGameWithThePlayButton) {
    MyGame::LoadGameData request;
    request.GameContinueType = GameContinueType::Continue;
    Load(request);
    AutoPlayer bot({});
    // A continued game stays in state None until it is started, so reaching Playing shows that the
    // bot started it.
    StepWithBot(bot, 120);
    EXPECT_EQ(manager->CurrentState(), LevelManager::State::Playing);
}

}  // namespace
}  // namespace game::level_test
