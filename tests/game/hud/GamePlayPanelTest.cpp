#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "testsupport/Harness.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/LetterTile.h"
#include "game/gameplay/LevelManager.h"
#include "game/hud/CoinBlastEffect.h"
#include "game/hud/FeedbackWord.h"
#include "game/hud/GamePlayPanel.h"
#include "game/hud/ScreenEdgeProgressBar.h"
#include "game/hud/UIManager.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/templates/GamePlayPanelTemplate.h"
#include "game/common/AudioManager.h"
#include "tests/game/RunStatics.h"

using game::GamePlayPanel;
using MyGame::GameContinueType;
using MyGame::GameLevelType;

namespace {

constexpr const char* CATEGORY = "Animals";
// One frame in seconds. Step counts such as 8 * 60 for eight seconds rest on the same 60 frames a
// second.
constexpr double FRAME = 1.0 / 60.0;

// Makes a routine's end visible from outside: the flag is set only after the awaited routine has
// finished. The flag is held by pointer, so it must outlive the coroutine.
engine::Routine Await(engine::Routine r, bool* done) {
    co_await r;
    *done = true;
}

// The game scene's interface over a level manager with no field: the request and the stored
// level are set first, then the panel, its interface manager and the level manager are made
// together (as the scene makes them) and one frame runs.
struct PanelGame {
    explicit PanelGame(GameContinueType continueType = GameContinueType::Continue,
                       GameLevelType levelType = GameLevelType::Level, int storedLevel = 1) {
        engine::Engine& e = h.GetEngine();
        engine::PlayerPrefs::SetInt(std::string("Level_") + CATEGORY, storedLevel);
        MyGame::LoadGameData request;
        request.GameContinueType = continueType;
        request.GameLevelType = levelType;
        request.id = levelType == GameLevelType::Level ? CATEGORY : "";
        MyGame::GameManager::SetLoadGameData(request);

        e.BeginBatch();
        auto* camera = e.CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
        camera->SetMain(true);
        camera->GetTransform().SetPosition({0, 0, -10});
        resources = e.CreateGameObject("ResourceManager")->AddComponent<game::ResourceManager>();
        engine::GameObject* canvas = &e.CreateGameObject("Canvas")->AddComponent<engine::Canvas>()->GetGameObject();
        panel = game::BuildGamePlayPanel(*canvas);
        e.CreateGameObject("UIManager")->AddComponent<Game::UIManager>()->SetGamePlayPanel(panel);
        level = e.CreateGameObject("LevelManager")->AddComponent<game::LevelManager>();
        e.EndBatch();
        h.Step();
    }

    game::LetterTile* MakeTile(char16_t letter, engine::Vector3 world = {0, -4, 0}) {
        engine::GameObject* g = h.GetEngine().CreateGameObject("Tile");
        g->GetTransform().SetPosition(world);
        auto* tile = g->AddComponent<game::LetterTile>();
        tile->SetLetter(letter);
        return tile;
    }
    // Starts `r` on the level manager, as the level manager runs the panel's routines.
    void Run(engine::Routine r) {
        // Cleared before the start, because a coroutine's first stretch runs inside StartCoroutine
        // and a routine that ended there would set the flag at once. There is one flag for the
        // game, so only one routine can be watched at a time.
        done = false;
        level->StartCoroutine(Await(std::move(r), &done));
    }
    // The limit is turned into frames, 15 s being 900, so a routine that never finishes fails the
    // test instead of hanging it.
    bool RunToEnd(engine::Routine r, double maxSeconds = 15) {
        Run(std::move(r));
        return h.StepUntil([this] { return done; }, static_cast<int>(maxSeconds * 60));
    }

    double Now() { return h.GetEngine().TimeInfo().time; }
    // Counts the plays that match both clip and volume; each comparison adds 0 or 1. A clip played
    // at another volume is not counted, so an expected count checks the volume too.
    int Played(const std::string& clip, float volume) {
        int n = 0;
        for (const auto& p : h.Audio().Played()) n += p.clip == clip && p.volume == volume;
        return n;
    }
    std::string WordText() const { return panel->WordTxt()->GetText(); }
    float WordScale() const { return panel->WordGroup()->GetTransform().LocalScale().x; }
    engine::Vector3 WordPosition() const { return panel->WordGroup()->GetTransform().Position(); }
    // The name must exist below the panel, since the result of Find is dereferenced. The rectangle
    // is refreshed before its position is read.
    engine::Vector3 PointPosition(const char* name) const {
        auto& rt = engine::RectTransform::Of(*panel->GetGameObject().Find(name));
        rt.Refresh();
        return rt.GetTransform().Position();
    }
    std::vector<game::FeedbackWord*> Feedback() const {
        std::vector<game::FeedbackWord*> out;
        panel->GetGameObject().GetComponentsInChildren(out);
        return out;
    }
    // Coins are the children of the first effect found under the panel. A panel without an effect
    // gives 0, the same as an effect whose coins are gone.
    int CoinsInFlight() const {
        std::vector<game::CoinBlastEffect*> effects;
        panel->GetGameObject().GetComponentsInChildren(effects);
        return effects.empty() ? 0 : effects[0]->GetGameObject().ChildCount();
    }

    // Owns the engine in which the components below live; those pointers own nothing and are valid
    // only as long as the harness is.
    engine::Harness h;
    game::ResourceManager* resources = nullptr;
    GamePlayPanel* panel = nullptr;
    game::LevelManager* level = nullptr;
    bool done = false;
};

// A tween's last step lands on its colour to within rounding (a + (b - a) * 1 in floats).
void ExpectSameColor(engine::Color a, engine::Color b) {
    EXPECT_NEAR(a.r, b.r, 1e-5f);
    EXPECT_NEAR(a.g, b.g, 1e-5f);
    EXPECT_NEAR(a.b, b.b, 1e-5f);
    EXPECT_NEAR(a.a, b.a, 1e-5f);
}

// Compares x and y only; depth is ignored.
void ExpectNear(engine::Vector3 a, engine::Vector3 b, float eps = 0.01f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

}  // namespace

// The word flies to the centre, settles at its length's scale while it is typed out, and comes
// back to rest, empty, at scale 1.
TEST(GamePlayPanelWord, PresentationSettlesAtTheScaleOfItsLengthAndReturnsEmpty) {
    struct Case {
        const char* word;
        float centerScale;
    };
    const Case cases[] = {{"GIRAFFE", 1.5f}, {"CROCODILE", 1.4f}, {"HIPPOPOTAMUS", 1.3f}};
    PanelGame g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        g.h.Audio().ClearPlayed();
        g.Run(g.panel->ShowTargetWord(c.word, false));
        EXPECT_EQ(g.WordText(), GamePlayPanel::WORD_PLACEHOLDER);
        float peak = 0;
        while (!g.done && g.WordText().size() != 1) {
            peak = std::max(peak, g.WordScale());
            g.h.Step();
        }
        ASSERT_EQ(g.WordText(), std::string(1, c.word[0]));
        EXPECT_NEAR(peak, 3.0f, 0.15f);  // swells half way there
        EXPECT_FLOAT_EQ(g.WordScale(), c.centerScale);
        ExpectNear(g.WordPosition(), g.PointPosition("CenterWordPoint"));
        EXPECT_FLOAT_EQ(g.panel->WordFadeBg()->Alpha(), 0.7f);

        ASSERT_TRUE(g.h.StepUntil([&] { return g.done; }, 600));
        EXPECT_EQ(g.WordText(), "");
        EXPECT_FLOAT_EQ(g.WordScale(), 1.0f);
        ExpectNear(g.WordPosition(), g.PointPosition("NormalWordPoint"));
        EXPECT_FLOAT_EQ(g.panel->WordFadeBg()->Alpha(), 0.0f);
        // A rising whoosh as the word flies in, a falling one as it goes back.
        EXPECT_EQ(g.Played("Whoosh", 0.3f), 1);
        EXPECT_EQ(g.Played("WhooshDown", 0.3f), 1);
        std::vector<std::string> order;
        for (const auto& p : g.h.Audio().Played())
            if (p.clip != "Typewriter") order.push_back(p.clip);
        EXPECT_EQ(order, (std::vector<std::string>{"Whoosh", "WhooshDown"}));
        EXPECT_EQ(g.Played("Typewriter", 0.3f), static_cast<int>(std::string(c.word).size()));
        // Typed out, each letter half a semitone higher than the one before (up to six); the
        // level varies by at most a decibel.
        float lastRate = 0;
        int letter = 0;
        for (const auto& p : g.h.Audio().Played()) {
            if (p.clip != "Typewriter") continue;
            const float expected = std::pow(2.0f, std::min(0.5f * static_cast<float>(letter++), 6.0f) / 12.0f);
            EXPECT_NEAR(p.rate, expected, 1e-4f);
            EXPECT_GT(p.rate, lastRate) << "letter " << letter;
            lastRate = p.rate;
            EXPECT_NEAR(20.0f * std::log10(p.gain), 0.0f, 1.0001f);
        }
    }

    game::AudioManager::SetIsSoundEnable(false);
    g.h.Audio().ClearPlayed();
    ASSERT_TRUE(g.RunToEnd(g.panel->ShowTargetWord("LION", false)));
    EXPECT_TRUE(g.h.Audio().Played().empty());
}

TEST(GamePlayPanelWord, ReadyOnlyBeforeTheFirstWordAndGoForEveryWord) {
    struct Case {
        bool firstTime;
        std::vector<std::string> announced;
    };
    const Case cases[] = {{true, {"Ready?", "Go!"}}, {false, {"Go!"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstTime);
        PanelGame g;
        std::vector<std::string> seen;
        // Weak references: a new announcement may reuse a removed one's address.
        std::vector<engine::Ref<game::FeedbackWord>> known;
        g.Run(g.panel->ShowTargetWord("CAT", c.firstTime));
        while (!g.done) {
            // Looks before each step, so an announcement made inside Run is seen as well. Each one
            // lasts several looks, and the list of known ones keeps it from being recorded again.
            for (game::FeedbackWord* f : g.Feedback())
                if (std::none_of(known.begin(), known.end(), [f](const auto& r) { return r.Get() == f; })) {
                    known.emplace_back(f);
                    seen.push_back(f->Word());
                }
            g.h.Step();
            ASSERT_LT(g.Now(), 15.0);
        }
        // Comparing the whole lists checks the order as well as the number of announcements.
        EXPECT_EQ(seen, c.announced);
        // The announcements remove themselves.
        g.h.StepSeconds(1.5);
        EXPECT_TRUE(g.Feedback().empty());
    }
}

// A tap can lose the game while the word is being presented: from then on the word stays where
// the tap found it (place, size, text) and no "Go!" follows.
TEST(GamePlayPanelWord, ALossDuringThePresentationStopsItWhereItIs) {
    // Each moment gets a new game, so the stop is tried at three different points of the
    // presentation.
    for (const double tapAt : {0.4, 1.2, 3.0}) {
        SCOPED_TRACE(tapAt);
        PanelGame g;
        std::vector<engine::Ref<game::FeedbackWord>> known;
        std::vector<std::string> seen;
        auto look = [&] {
            for (game::FeedbackWord* f : g.Feedback())
                if (std::none_of(known.begin(), known.end(), [f](const auto& r) { return r.Get() == f; })) {
                    known.emplace_back(f);
                    seen.push_back(f->Word());
                }
        };
        g.level->StartTheGame();
        while (g.Now() < tapAt) {
            g.h.Step();
            look();
        }
        // No letter has been tapped yet, so the first letter is the one the level expects. A Z is
        // wrong for any word that does not start with Z, and for one that does a Y is used.
        const char16_t target = static_cast<char16_t>((*g.level->TargetWord())[0]);
        g.level->TileGeneratorOnTileClicked(g.MakeTile(target == u'Z' ? u'Y' : u'Z'));
        // The loss is judged inside the tap itself, with no frame in between.
        ASSERT_EQ(g.level->CurrentState(), game::LevelManager::State::Over);
        g.h.Step();
        // The snapshot is taken one frame after the tap, so it holds whatever the tap itself
        // changed. The eight seconds that follow must change nothing more.
        const engine::Vector3 position = g.WordPosition();
        const float scale = g.WordScale();
        const std::string text = g.WordText();
        for (int i = 0; i < 8 * 60; ++i) {
            g.h.Step();
            look();
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "Go!"), 0);
        ExpectNear(g.WordPosition(), position);
        EXPECT_FLOAT_EQ(g.WordScale(), scale);
        EXPECT_EQ(g.WordText(), text);
    }
}

TEST(GamePlayPanelCurve, BowsTowardsTheSideTheLetterComesFrom) {
    struct Case {
        const char* name;
        engine::Vector2 start, end;
        engine::Vector2 atWidest;  // the point at 30 % of the way
    };
    const Case cases[] = {
        {"from exactly below", {540, 200}, {540, 1700}, {440, 650}},
        {"from the right", {940, 200}, {540, 1700}, {0, 0}},
        {"from the left", {140, 200}, {540, 1700}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float distance = 0, maxPoint = 0;
        // Fills in its last two arguments: how far the curve bows and at what fraction of the way
        // it is widest. Every later point on the same curve needs both.
        GamePlayPanel::CalculateApproximateMoveCurve(c.start, c.end, distance, maxPoint);
        EXPECT_FLOAT_EQ(maxPoint, 0.3f);
        const engine::Vector2 widest = GamePlayPanel::CalculateCurvePoint(c.start, c.end, distance, 0.3f, maxPoint);
        // The point on the straight line. From exactly below it is (540, 650), as 200 + 0.3 * 1500
        // = 650, and a bow of 100 to the left gives (440, 650).
        const engine::Vector2 base = c.start + (c.end - c.start) * 0.3f;
        EXPECT_NEAR((widest - base).Magnitude(), 100.0f, 0.01f);
        // An x of 0 marks the cases that list no exact point; their bow is still checked for size
        // and side.
        if (c.atWidest.x != 0) {
            EXPECT_NEAR(widest.x, c.atWidest.x, 0.01f);
            EXPECT_NEAR(widest.y, c.atWidest.y, 0.01f);
        }
        // Seen on screen: a letter bows out on its own side.
        const bool fromRight = c.start.x > c.end.x;
        // A letter from exactly below has no side of its own; its bow to the left is covered by
        // the exact point above.
        if (c.start.x != c.end.x) {
            EXPECT_EQ(widest.x > base.x, fromRight);
        }
        // Ends exactly on its two points, half as far out at 65 %.
        const auto at = [&](float n) { return GamePlayPanel::CalculateCurvePoint(c.start, c.end, distance, n, maxPoint); };
        EXPECT_NEAR((at(0) - c.start).Magnitude(), 0.0f, 0.01f);
        EXPECT_NEAR((at(1) - c.end).Magnitude(), 0.0f, 0.01f);
        // 0.65 lies half way between the widest point and the end, (0.65 - 0.3) / 0.7 = 0.5, so
        // half of the 100 is left.
        const engine::Vector2 base65 = c.start + (c.end - c.start) * 0.65f;
        EXPECT_NEAR((at(0.65f) - base65).Magnitude(), 50.0f, 0.01f);
    }
    // No direction, no offset: it stays on the point.
    for (float n : {0.0f, 0.3f, 0.7f, 1.0f}) {
        const engine::Vector2 p = GamePlayPanel::CalculateCurvePoint({300, 300}, {300, 300}, 100, n, 0.3f);
        // This comparison also fails on NaN, which dividing by the zero length between the two
        // points would give.
        EXPECT_FLOAT_EQ(p.x, 300);
        EXPECT_FLOAT_EQ(p.y, 300);
    }
}

// The flying letter starts on its tile, bows left when it comes from below, and joins the word
// only when it lands; then it goes.
TEST(GamePlayPanelLetter, RightLetterFliesFromItsTileIntoTheWord) {
    PanelGame g;
    g.panel->WordTxt()->SetText("C");
    const engine::Vector3 wordAt = g.WordPosition();
    const engine::Vector3 world = g.panel->Camera()->ScreenToWorldPoint({wordAt.x, 300, 0});
    game::LetterTile* tile = g.MakeTile(u'A', {world.x, world.y, 0});
    g.Run(g.panel->FoundLetterRight(tile, false));
    EXPECT_EQ(g.Played("Click", 0.3f), 1);
    // A repeated clip: a little off its own pitch and level each time, the volume as described.
    const engine::PlayedSound& click = g.h.Audio().Played().back();
    EXPECT_NEAR(1200.0f * std::log2(click.rate), 0.0f, game::AudioManager::VARIETY_CENTS + 0.01f);
    EXPECT_NEAR(20.0f * std::log10(click.gain), 0.0f, game::AudioManager::VARIETY_DB + 0.01f);
    engine::GameObject* letter = g.panel->GetGameObject().Find("LetterEffect");
    ASSERT_NE(letter, nullptr);
    const engine::Ref<engine::GameObject> flying(letter);
    // Its first step runs inside the call: one frame along the curve from the tile.
    const engine::Vector2 first = GamePlayPanel::CalculateCurvePoint({wordAt.x, 300}, {wordAt.x, wordAt.y}, 100,
                                                                     5.0f * static_cast<float>(FRAME), 0.3f);
    ExpectNear(letter->GetTransform().Position(), {first.x, first.y, 0}, 0.5f);
    EXPECT_EQ(letter->GetComponent<engine::Text>()->GetText(), "A");

    float mostLeft = 0;
    while (!g.done) {
        if (engine::GameObject* l = flying.Get()) {
            mostLeft = std::min(mostLeft, l->GetTransform().Position().x - wordAt.x);
            EXPECT_EQ(g.WordText(), "C");
        }
        g.h.Step();
        ASSERT_LT(g.Now(), 2.0);
    }
    EXPECT_NEAR(mostLeft, -100.0f, 6.0f);
    EXPECT_EQ(g.WordText(), "CA");
    g.h.Step();
    EXPECT_FALSE(flying);
}

// A whole word through the level manager's own judging: nothing is paid until the completing
// letter, then the reward exactly once, 0.1 + 1/6 + 0.5 s after the coins burst out.
TEST(GamePlayPanelLetter, CompletedWordFlashesAndPaysItsRewardOnceAfterTheBurst) {
    PanelGame g;
    g.resources->SetCoinRewardForWord(7);
    game::ResourceManager::SetCoins(100);
    std::vector<std::pair<int, double>> changes;
    // Added after the balance is set to 100, so that change is not recorded and the list holds
    // only what play pays out.
    game::ResourceManager::CoinsChanged.Add([&](int coins) { changes.push_back({coins, g.Now()}); });

    g.level->StartTheGame();
    g.h.StepSeconds(8);  // the first word's presentation
    const std::string word = *g.level->TargetWord();
    ASSERT_GE(word.size(), 2u);
    // Taps all letters but the last, with no frame in between, so the flights overlap. The
    // finished word is compared later and must still have its letters in order.
    for (size_t i = 0; i + 1 < word.size(); ++i) g.level->TileGeneratorOnTileClicked(g.MakeTile(word[i]));
    g.h.StepSeconds(2);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(g.CoinsInFlight(), 0);
    EXPECT_EQ(g.panel->WordImg()->GetColor(), g.panel->WordGroupNormalColor());

    // Cleared so that the sounds counted below come only from the completing letter and what
    // follows it.
    g.h.Audio().ClearPlayed();
    g.level->TileGeneratorOnTileClicked(g.MakeTile(word.back()));
    // Stops on the first frame that shows coins, which fixes the moment from which the payment is
    // timed.
    ASSERT_TRUE(g.h.StepUntil([&] { return g.CoinsInFlight() > 0; }, 120));
    const double burstAt = g.Now();
    EXPECT_EQ(g.CoinsInFlight(), 7);
    EXPECT_EQ(g.WordText(), word);
    // Index 0 holds the success colour and index 1 the fail colour.
    ExpectSameColor(g.panel->WordImg()->GetColor(), g.panel->WordGroupSuccessAndFailColor()[0]);
    // One finished word out of the level's list: with 5 words the bar would stand at 0.2.
    EXPECT_FLOAT_EQ(g.panel->GetGameObject().GetComponentInChildren<game::ScreenEdgeProgressBar>()->Progress(),
                    1.0f / static_cast<float>(g.level->LevelWords().size()));
    EXPECT_EQ(g.Played("Success", 0.3f), 1);

    g.h.StepSeconds(3);
    // Must stop the test on failure, because the lines below read the first entry. A reward paid
    // coin by coin would show up here as several changes.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, 107);
    // The sum is about 0.767 s, or 46 frames. One and a half frames are allowed because both
    // moments are only known to the frame.
    EXPECT_NEAR(changes[0].second - burstAt, 0.1 + 1.0 / 6.0 + 0.5, 1.5 * FRAME);
    EXPECT_EQ(g.Played("CoinTick", 0.2f), 3);  // 7 / 2
    EXPECT_EQ(g.CoinsInFlight(), 0);            // all collected
    // By now the next word is being presented, in the normal colour again.
    EXPECT_EQ(g.panel->WordImg()->GetColor(), g.panel->WordGroupNormalColor());
    EXPECT_EQ(g.level->WordCompleteCount(), 1);
}

// A large reward once made one coin object per coin (a minute-long frame, then no memory): the
// burst shows at most 35 and the balance still gets every coin.
TEST(GamePlayPanelLetter, ALargeRewardDrawsAFewCoinsAndPaysThemAll) {
    PanelGame g;
    g.resources->SetCoinRewardForWord(1000);
    game::ResourceManager::SetCoins(0);
    g.level->StartTheGame();
    g.h.StepSeconds(8);
    const std::string word = *g.level->TargetWord();
    for (const char letter : word) g.level->TileGeneratorOnTileClicked(g.MakeTile(letter));
    ASSERT_TRUE(g.h.StepUntil([&] { return g.CoinsInFlight() > 0; }, 120));
    // The number drawn is capped, so it says nothing about the amount paid; the balance below is
    // what proves the full 1000.
    EXPECT_EQ(g.CoinsInFlight(), 35);
    g.h.StepSeconds(3);
    EXPECT_EQ(game::ResourceManager::Coins(), 1000);
}

TEST(GamePlayPanelLetter, AWordsRewardOnANearlyFullBalanceStopsAtTheLargestInt) {
    PanelGame g;
    g.resources->SetCoinRewardForWord(7);
    // Leaves room for 3 more coins, so a reward of 7 would pass the largest int by 4. Signed
    // overflow is undefined in C++, so the sum has to be limited before it is stored.
    game::ResourceManager::SetCoins(std::numeric_limits<int>::max() - 3);
    g.level->StartTheGame();
    g.h.StepSeconds(8);
    for (const char letter : *g.level->TargetWord()) g.level->TileGeneratorOnTileClicked(g.MakeTile(letter));
    g.h.StepSeconds(3);
    EXPECT_EQ(game::ResourceManager::Coins(), std::numeric_limits<int>::max());
}

TEST(GamePlayPanelLetter, WrongTapsTurnTheWordToTheFailColourOverASixthOfASecond) {
    struct Case {
        const char* name;
        bool blank;
        std::string text;
        int failSounds;
    };
    // A wrong letter is added to the word and sounds the failure. A blank tile has no letter to
    // add, and its routine plays no such sound.
    const Case cases[] = {{"wrong letter", false, "CAZ", 1}, {"blank tile", true, "CA", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelGame g;
        g.panel->WordTxt()->SetText("CA");
        const engine::Color normal = g.panel->WordGroupNormalColor();
        const engine::Color fail = g.panel->WordGroupSuccessAndFailColor()[1];
        const double startedAt = g.Now();
        if (c.blank) {
            // A plain tile rather than a letter tile, and so without a letter.
            auto* blank = g.h.GetEngine().CreateGameObject("Blank")->AddComponent<game::Tile>();
            g.Run(g.panel->FoundEmptyTileWrong(blank));
        } else {
            g.Run(g.panel->FoundLetterWrong(g.MakeTile(u'Z')));
        }
        EXPECT_EQ(g.WordText(), c.text);  // at once, no flight
        EXPECT_EQ(g.Played("Fail", 0.3f), c.failSounds);
        // Five frames are about 0.083 s, half of the change, so the colour has to be clearly away
        // from both ends. Only red is compared, which works as long as the two colours differ in
        // red.
        g.h.Step(5);
        const engine::Color half = g.panel->WordImg()->GetColor();
        EXPECT_GT(std::fabs(half.r - normal.r), 0.01f);
        EXPECT_GT(std::fabs(half.r - fail.r), 0.01f);
        // The change takes 10 frames and 5 have passed, so 12 more are enough unless it is too
        // slow.
        ASSERT_TRUE(g.h.StepUntil([&] { return g.done; }, 12));
        EXPECT_NEAR(g.Now() - startedAt, 1.0 / 6.0, 1.5 * FRAME);
        EXPECT_EQ(g.panel->WordImg()->GetColor(), fail);
        g.h.StepSeconds(1);
        EXPECT_EQ(g.panel->WordImg()->GetColor(), fail);  // stays
    }
}

TEST(GamePlayPanelLevel, LevelGroupShowsTheLevelOnlyForLevelGames) {
    struct Case {
        GameLevelType type;
        int storedLevel;
        bool shown;
        std::string text;
    };
    // The daily challenge also has level 7 stored, so its group is hidden because of the game's
    // type and not for want of a level.
    const Case cases[] = {{GameLevelType::Level, 7, true, "Level 7"}, {GameLevelType::DailyChallenge, 7, false, ""}};
    for (const Case& c : cases) {
        PanelGame g(GameContinueType::Continue, c.type, c.storedLevel);
        EXPECT_EQ(g.panel->LvlGroup()->GetGameObject().ActiveSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(g.panel->LvlTxt()->GetText(), c.text);
        }
    }
}

// Through the real touch path: a finger on the button's centre.
TEST(GamePlayPanelLevel, TapToPlayWaitsForTheFingerOnlyInAContinuedGame) {
    {
        // The inner block destroys this game, and so resets the statics, before the second one is
        // built.
        PanelGame g(GameContinueType::New);
        EXPECT_FALSE(g.panel->TapToPlayBtn()->GetGameObject().ActiveSelf());
        // A new game is already being played after the constructor's single frame, without a tap.
        EXPECT_EQ(g.level->CurrentState(), game::LevelManager::State::Playing);
        g.h.StepSeconds(10);
        EXPECT_FALSE(g.panel->TapToPlayBtn()->GetGameObject().ActiveSelf());
    }
    PanelGame g(GameContinueType::Continue);
    engine::GameObject& button = g.panel->TapToPlayBtn()->GetGameObject();
    // Read while the button is still shown, because the tap hides it.
    const engine::Rect rect = engine::RectTransform::Of(button).ScreenRect();
    EXPECT_TRUE(button.ActiveSelf());
    g.h.StepSeconds(3);
    EXPECT_TRUE(button.ActiveSelf());
    // Three seconds without a finger start nothing, so the level waits for the tap and not for a
    // timer.
    EXPECT_EQ(g.level->CurrentState(), game::LevelManager::State::None);

    // A thumb-sized target.
    EXPECT_GE(rect.width, 400.0f);
    EXPECT_GE(rect.height, 150.0f);
    // The rectangle's corner plus half its size is the centre. Both results are checked right
    // after the tap, with no further frames.
    g.h.Tap({rect.x + rect.width / 2, rect.y + rect.height / 2});
    EXPECT_FALSE(button.ActiveSelf());
    EXPECT_EQ(g.level->CurrentState(), game::LevelManager::State::Playing);
}
