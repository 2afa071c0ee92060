/*
 * Checks the coin burst and its collection in a small scene built by hand. A template supplies the
 * coins, the blast effect throws them from the emitter with random starts, and the collect routine
 * then flies them to the target, playing ticks on the way. Collection tests start that routine on
 * the panel component, step the harness through simulated time and count the emitter's children,
 * which are the coins still on screen. Ticks can be followed twice, through a recording callback
 * and through the harness's log of played clips. The expected positions rest on the fixture's
 * pixel layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "testsupport/Harness.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/hud/CoinBlastEffect.h"
#include "game/hud/CoinCollectRoutine.h"
#include "game/hud/CoinEffectTileUI.h"
#include "game/common/AudioManager.h"
#include "game/common/VectorExtensions.h"

using game::CoinBlastEffect;
using game::CoinCollectRoutine;
using game::CoinEffectTileUI;

namespace {

// The builder captures nothing and asks for the current engine each time it runs, so the template
// is not tied to one harness.
engine::TemplateRef CoinTemplate() {
    return engine::MakeTemplate("Coin", [](engine::GameObject* parent) {
        engine::GameObject* g = engine::Engine::Current().CreateGameObject("Coin", parent);
        engine::RectTransform::Of(*g).SetSizeDelta({60, 80});
        g->AddComponent<engine::UIImage>()->SetShape(engine::ShapeKind::Diamond);
        g->AddComponent<CoinEffectTileUI>();
        return g;
    });
}

// A 1080 × 1920 screen; the main camera shows 5.625 × 10 world units, so a world unit is 192
// pixels both ways. The emitter sits at (540, 700) px, the coin target at (900, 1800) px.
class Coins : public ::testing::Test {
protected:
    Coins() {
        engine::Engine& e = h.GetEngine();
        auto* cam = e.CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
        cam->SetMain(true);
        cam->GetTransform().SetPosition({0, 0, -10});
        engine::GameObject* canvas = &e.CreateGameObject("Canvas")->AddComponent<engine::Canvas>()->GetGameObject();
        // The effect gets its template and velocity ranges before the batch ends.
        e.BeginBatch();
        engine::GameObject* emitter = e.CreateGameObject("Emitter", canvas);
        engine::RectTransform& rt = engine::RectTransform::Of(*emitter);
        // Both anchors in the bottom left corner make the anchored position a plain screen
        // position in pixels.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetAnchoredPosition({540, 700});
        effect = emitter->AddComponent<CoinBlastEffect>();
        effect->SetCoinEffectTileUI(CoinTemplate());
        effect->SetStartVelocityXRange({-6, 6});
        effect->SetStartVelocityYRange({4, 10});
        target = e.CreateGameObject("CoinTarget", canvas);
        engine::RectTransform& tr = engine::RectTransform::Of(*target);
        tr.SetAnchors({0, 0}, {0, 0});
        tr.SetAnchoredPosition({900, 1800});
        host = e.CreateGameObject("Panel", canvas)->AddComponent<engine::Component>();
        e.EndBatch();
    }

    // Each call gives a fresh setup, since the routine takes it over. With `recordTicks` false the
    // callback stays unset and the routine falls back on its default player.
    CoinCollectRoutine::Setup MakeSetup(bool recordTicks = true) {
        CoinCollectRoutine::Setup s;
        s.coinBlastEffect = effect;
        s.coinTarget = target;
        // A curve value of 1 covers 5 of the way per second, so a flight lasts 1 / 5 = 0.2 s.
        s.coinCollectCurve = engine::AnimationCurve::Constant(0, 1, 1);  // 0.2 s flights
        s.coinCollectClip = engine::ClipLibrary::Get("CoinTick");
        if (recordTicks)
            s.playClipIfCan = [this](const CoinCollectRoutine::Clip& clip, float volume) {
                // Noted first and then passed on to the real player, so a tick is recorded here
                // even if the sound switch keeps it silent. The clip may be null.
                ticks.push_back({clip ? clip->name : "", volume, h.GetEngine().TimeInfo().time});
                CoinCollectRoutine::PlayClipIfSoundOn(clip, volume);
            };
        return s;
    }
    // Coins are made as children of the emitter and destroyed on arrival, so the child count is
    // the number still in play.
    int CoinsOnScreen() const { return effect->GetGameObject().ChildCount(); }
    int Played(const char* clip) {
        int n = 0;
        for (const auto& p : h.Audio().Played()) n += p.clip == clip;
        return n;
    }

    struct Tick {
        std::string clip;
        float volume;
        double time;
    };
    // The scene objects belong to the engine inside this harness; the pointers below only refer to
    // them and are not deleted here.
    engine::Harness h;
    CoinBlastEffect* effect = nullptr;
    engine::GameObject* target = nullptr;
    engine::Component* host = nullptr;
    std::vector<Tick> ticks;
};

// `replay` is a copy of the random source taken before the burst, so it yields the same numbers
// the effect will draw. The loop must draw in the effect's own order, coin by coin: one draw more,
// fewer or swapped inside Blash shifts every later value.
TEST_F(Coins, BurstDrawsScaleSpinDirectionAndSpeedsInThatOrder) {
    engine::RandomSource replay = engine::Random::Source();
    const auto coins = effect->Blash(3);
    ASSERT_EQ(coins.size(), 3u);
    for (const auto& c : coins) {
        const float scale = replay.Range(0.5f, 1.0f);
        const float spin = replay.Range(-360.0f, 360.0f);
        engine::Vector2 d = replay.InsideUnitCircle();
        // The direction is folded into the upper half before the speeds are applied: a drawn y of
        // -0.4 becomes 0.4, so with a positive y range a coin starts upwards.
        d.y = std::fabs(d.y);
        const float vx = d.x * replay.Range(-6.0f, 6.0f);
        const float vy = d.y * replay.Range(4.0f, 10.0f);
        EXPECT_EQ(&c->GetGameObject().Parent()->GetTransform(), &effect->GetTransform());
        EXPECT_EQ(c->GetTransform().LocalPosition(), (engine::Vector3{0, 0, 0}));
        EXPECT_EQ(c->GetTransform().LocalScale(), (engine::Vector3{scale, scale, scale}));
        EXPECT_FLOAT_EQ(c->AngularVelocity(), spin);
        EXPECT_FLOAT_EQ(c->Velocity().x, vx);
        EXPECT_FLOAT_EQ(c->Velocity().y, vy);
    }
    // Zero and negative counts give an empty list and add nothing: the three coins from before
    // remain.
    EXPECT_TRUE(effect->Blash(0).empty());
    EXPECT_TRUE(effect->Blash(-4).empty());
    EXPECT_EQ(CoinsOnScreen(), 3);
}

// A start speed is the direction times a number drawn from the range. The x range {0, 0} therefore
// leaves no sideways motion, and the y range {0, 3} times a y that is not negative cannot point
// down.
TEST_F(Coins, RangesBoundTheStartDirection) {
    effect->SetStartVelocityXRange({0, 0});
    effect->SetStartVelocityYRange({0, 3});
    for (const auto& c : effect->Blash(40)) {
        EXPECT_EQ(c->Velocity().x, 0.0f);
        EXPECT_GE(c->Velocity().y, 0.0f) << "never downwards";
    }
}

TEST_F(Coins, CoinTumblesSpinsAndGrowsInScreenPixels) {
    auto coin = effect->Blash(1).at(0);
    EXPECT_NEAR(coin->WorldRect().width, 5.625f, 1e-4);
    EXPECT_NEAR(coin->WorldRect().height, 10.0f, 1e-4);
    // One world unit is 1080 / 5.625 = 192 pixels, so half a unit down is -96.
    const engine::Vector2 px = coin->WordDeltaToScreenDelta({1, -0.5f});
    EXPECT_NEAR(px.x, 192, 1e-3);
    EXPECT_NEAR(px.y, -96, 1e-3);

    // The burst gave the coin random scale, speed and spin; fixed values replace them so that the
    // results can be worked out.
    coin->GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
    coin->SetVelocity({1, 0});
    coin->SetAngularVelocity(90);
    const engine::Vector3 start = coin->GetTransform().Position();
    h.StepSeconds(1);
    // The velocity is still 0 at the first move, so the frames sum k from 0 to 59, which is 1770.
    // That gives -29.43 x 1770 / 3600 = -14.47 units, about -2778 pixels.
    const float dt = 1.0f / 60.0f;
    const engine::Vector3 moved = coin->GetTransform().Position() - start;
    EXPECT_NEAR(moved.x, 192, 0.01);
    // Gravity of −29.43 units/s² after each frame's move: Σ −29.43·k·dt² over 60 frames, in pixels.
    EXPECT_NEAR(moved.y, -29.43f * dt * dt * (59 * 60 / 2) * 192, 1.0);
    EXPECT_NEAR(coin->Velocity().y, -29.43f, 1e-3);
    EXPECT_NEAR(coin->Angle(), 90, 0.01);
    // Divided by the starting 0.8 to get the growth alone; the scale itself ends near 1.32.
    EXPECT_NEAR(coin->GetTransform().LocalScale().x / 0.8f, 1.65f, 0.01f) << "grows about 1.65 times in a second";

    // Angles read back signed, as -30 and not as 330.
    coin->SetAngle(-30);
    EXPECT_NEAR(coin->Angle(), -30, 1e-3);
}

// With the camera's object inactive there is no main camera. The burst still returns its coin, but
// the coin logs an error and then ignores its velocity.
TEST_F(Coins, CoinNeedsAMainCamera) {
    engine::Camera::Main()->GetGameObject().SetActive(false);
    const auto coin = effect->Blash(1).at(0);
    EXPECT_TRUE(h.LogLines().ContainsError("needs a main camera"));
    const engine::Vector3 at = coin->GetTransform().Position();
    coin->SetVelocity({1, 1});
    h.Step(3);
    EXPECT_EQ(coin->GetTransform().Position(), at) << "a coin that failed its creation stays put";
}

// Coins, ticks and how long each collection takes, for the word and menu entry points.
TEST_F(Coins, CollectionsBurstTheirCoinsAndTick) {
    // A word ticks once for every two coins, rounded down (5 / 2 = 2, 1 / 2 = 0), a menu
    // collection once for every four (35 / 4 = 8). The menu request of 200 is cut to 80 coins
    // before the ticks are counted: 80 / 4 = 20.
    const struct {
        const char* what;
        bool menu;
        int count;
        int coins, ticks;
    } cases[] = {{"word of 1 coin", false, 1, 1, 0},   {"word of 5 coins", false, 5, 5, 2},
                 {"daily reward, clamped", true, 35, 35, 8}, {"menu request of 200", true, 200, 80, 20},
                 {"nothing", false, 0, 0, 0}};
    for (const auto& c : cases) {
        // The cases share one scene, so both records are emptied to keep the counts per case.
        ticks.clear();
        h.Audio().ClearPlayed();
        if (c.menu) {
            // CollectCoins starts its routine on the host itself and plays the burst clip; ForWord
            // only returns a routine, which the caller has to start, and plays no burst.
            CoinCollectRoutine::CollectCoins(host, MakeSetup(), engine::ClipLibrary::Get("CoinBurst"), c.count,
                                             {300, 400});
        } else {
            host->StartCoroutine(CoinCollectRoutine::ForWord(host, MakeSetup(), c.count));
        }
        // No frame has run yet: the burst happens within the starting call.
        EXPECT_EQ(CoinsOnScreen(), c.coins) << c.what << ": all coins appear at once";
        h.StepSeconds(5);
        EXPECT_EQ(CoinsOnScreen(), 0) << c.what << ": every coin arrived and went";
        int tickCount = 0;
        for (const Tick& t : ticks) tickCount += t.clip == "CoinTick";
        EXPECT_EQ(tickCount, c.ticks) << c.what;
        EXPECT_EQ(Played("CoinTick"), c.ticks) << c.what;
        EXPECT_EQ(Played("CoinBurst"), c.menu ? 1 : 0) << c.what;
    }
}

TEST_F(Coins, TicksStartAfterTheTumbleAndComeEvery110Milliseconds) {
    const double t0 = h.GetEngine().TimeInfo().time;
    host->StartCoroutine(CoinCollectRoutine::ForWord(host, MakeSetup(), 5));
    h.StepSeconds(2);
    ASSERT_EQ(ticks.size(), 2u);
    // Sounds can start only on a frame, hence the allowance of one frame, 1/60 s, on each time.
    EXPECT_NEAR(ticks[0].time - t0, 0.6, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(ticks[1].time - ticks[0].time, 0.11, 1.0 / 60 + 1e-6);
    EXPECT_FLOAT_EQ(ticks[0].volume, 0.2f);
}

// Both the burst and the ticks must stay silent, while the coins are collected as usual.
TEST_F(Coins, SoundSwitchedOffSilencesTheDefaultPlayer) {
    game::AudioManager::SetIsSoundEnable(false);
    CoinCollectRoutine::CollectCoins(host, MakeSetup(false), engine::ClipLibrary::Get("CoinBurst"), 20, {500, 500});
    h.StepSeconds(3);
    EXPECT_TRUE(h.Audio().Played().empty());
    EXPECT_EQ(CoinsOnScreen(), 0);
}

// The point is in screen pixels and replaces the emitter's usual (540, 700). No frame is stepped,
// so the coin has not moved off it. A null burst clip is accepted.
TEST_F(Coins, MenuBurstComesOutOfTheGivenPoint) {
    CoinCollectRoutine::CollectCoins(host, MakeSetup(), nullptr, 3, {300, 400});
    ASSERT_EQ(CoinsOnScreen(), 3);
    const engine::Vector3 p = effect->GetGameObject().Child(0)->GetTransform().Position();
    EXPECT_NEAR(p.x, 300, 1e-3);
    EXPECT_NEAR(p.y, 400, 1e-3);
}

TEST_F(Coins, FlightFollowsTheStraightLineToWhereTheTargetIsNow) {
    // A slow curve so the flight can be watched: 0.5 of the way per second.
    CoinCollectRoutine::Setup s = MakeSetup();
    s.coinCollectCurve = engine::AnimationCurve::Constant(0, 1, 0.1f);
    host->StartCoroutine(CoinCollectRoutine::ForWord(host, std::move(s), 1));
    auto* coin = effect->GetGameObject().Child(0)->GetComponent<CoinEffectTileUI>();
    // A weak reference that turns false once the coin is destroyed; the plain pointer must not be
    // used after that.
    const engine::Ref<engine::GameObject> alive(&coin->GetGameObject());
    // Held still at the emitter until its flight begins, then pushed hard sideways and down.
    coin->SetVelocity({0, 0});
    coin->SetGravity(0);
    const engine::Vector3 start = coin->GetTransform().Position();
    // Speed and gravity are zero, so the first change of position marks the start of the flight.
    ASSERT_TRUE(h.StepUntil([&] { return coin->GetTransform().Position() != start; }, 60));
    coin->SetVelocity({20, 0});
    coin->SetGravity(-200);
    // Signed distance in pixels of `p` from the line through `start` and `to`: the cross product
    // divided by the line's length. For a line from (540, 700) to (900, 1800), 1157 long, the
    // point (541, 700) gives -1100 / 1157 = -0.95.
    const auto offLine = [&](engine::Vector3 p, engine::Vector3 to) {
        const float cross = (to.x - start.x) * (p.y - start.y) - (to.y - start.y) * (p.x - start.x);
        return cross / engine::Vector3::Distance(start, to);
    };
    h.StepSeconds(0.5);
    const engine::Vector3 mid = coin->GetTransform().Position();
    EXPECT_NEAR(offLine(mid, target->GetTransform().Position()), 0.0f, 0.05f) << "bent by its own motion";
    // Half a second at 0.5 of the way per second is a quarter of the 1157 pixels, about 289. This
    // also shows that the coin left the start, where the line check would pass trivially.
    EXPECT_GT(engine::Vector3::Distance(mid, start), 200.0f);

    // The new line still begins at the original start, so the coin has to be placed anew between
    // start and target on each step, not steered from where it is.
    engine::RectTransform::Of(*target).SetAnchoredPosition({100, 1700});
    h.StepSeconds(0.3);
    EXPECT_NEAR(offLine(coin->GetTransform().Position(), target->GetTransform().Position()), 0.0f, 0.05f)
        << "heads for the moved target";
    // About 0.4 of the way is done after 0.8 s; the rest needs some 1.2 s more.
    h.StepSeconds(2);
    EXPECT_FALSE(alive) << "gone on arrival";
}

TEST_F(Coins, RemovingThePanelStopsTheFlightsAndLeavesTheCoins) {
    host->StartCoroutine(CoinCollectRoutine::ForWord(host, MakeSetup(), 6));
    // Just past the first tick at 0.6 s. Six coins make three ticks, so two are still due when the
    // panel goes, and clearing the list leaves only those to be caught.
    h.StepSeconds(0.65);
    ticks.clear();
    engine::Destroy(&host->GetGameObject());
    h.StepSeconds(2);
    EXPECT_GT(CoinsOnScreen(), 0);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(Coins, KeyBBurstsFiveCoinsThatFallAwayUncollected) {
    h.PressKey(engine::Key::B);
    ASSERT_EQ(CoinsOnScreen(), 5);
    // Long enough for any draw: from 3.65 units up, at the top speed of 10, a coin is at 3.65 + 40
    // - 29.43 x 16 / 2, about -192 units, after 4 s.
    h.StepSeconds(4);
    ASSERT_EQ(CoinsOnScreen(), 5) << "never collected";
    for (const auto& child : effect->GetGameObject().Children())
        EXPECT_LT(child->GetTransform().Position().y, 0.0f) << "below the screen";
}

}  // namespace
