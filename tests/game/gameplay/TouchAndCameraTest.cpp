/*
 * Follows touches from the harness to the tiles under them, and checks the camera's steady climb
 * and its shake. Touch tests subscribe a ClickLog to tiles and compare names in order, so a
 * missing, repeated or misordered click shows up. In the camera tests a rig carries the climb
 * while the camera, its child, carries the shake. A shake runs as a coroutine, so its end is seen
 * by the count of running routines falling to zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "game/gameplay/CameraController.h"
#include "game/gameplay/CameraShake.h"

namespace game::gameplay_test {
namespace {

// Records every click, in order, by tile name.
struct ClickLog {
    std::vector<std::string> names;
    // The handler keeps a pointer to this log, so the log must neither move nor go away while the
    // watched tiles can still be clicked.
    void Watch(Tile* t) {
        t->Clicked.Add([this](Tile* tile) { names.push_back(tile->GetGameObject().Name()); });
    }
};

using TouchInput = Gameplay;

TEST_F(TouchInput, TouchReachesEveryReceiverUnderItOnceWhenItLands) {
    Tile* a = MakeTile("A", {0, 0, 0});
    Tile* b = MakeTile("B", {0.4f, 0, 0});  // overlaps A
    Tile* far = MakeTile("Far", {3, 0, 0});
    ClickLog log;
    for (Tile* t : {a, b, far}) log.Watch(t);

    // World x = 0.2 lies halfway between the centres of A and B, over both, and well away from Far
    // at 3.
    const Vector2 overlap = camera->WorldToScreenPoint({0.2f, 0, 0}).XY();
    h.TouchDown(overlap);
    h.Step(5);  // held: moved/stationary frames do not count again
    EXPECT_EQ(log.names, (std::vector<std::string>{"A", "B"}));
    h.TouchUp(overlap);
    h.Step();
    EXPECT_EQ(log.names.size(), 2u);

    // A tap on empty space must leave the count at two, so misses raise no click on the nearest
    // tile.
    h.Tap(camera->WorldToScreenPoint({9, 9, 0}).XY());  // nothing there
    EXPECT_EQ(log.names.size(), 2u);
}

TEST_F(TouchInput, TwoFingersInOneFrameReachTwoTilesInTouchOrder) {
    Tile* left = MakeTile("Left", {-2, 0, 0});
    Tile* right = MakeTile("Right", {2, 0, 0});
    ClickLog log;
    log.Watch(left);
    log.Watch(right);
    // Finger 0 lands on the right tile, so the expected order follows the touches and not the
    // order in which tiles were made or watched.
    h.TouchDown(ScreenPointOf(*right), 0);
    h.TouchDown(ScreenPointOf(*left), 1);
    h.Step();
    EXPECT_EQ(log.names, (std::vector<std::string>{"Right", "Left"}));
}

TEST_F(TouchInput, TouchTakenByTheInterfaceNeverReachesATile) {
    Tile* tile = MakeTile("Under a button", {0, 0, 0});
    ClickLog log;
    log.Watch(tile);
    // Plays the part of an interface that claims all touches. The hook runs after input is read,
    // and the marks must be in place before the touches are handed to tiles.
    e.AddHook(Engine::Hook::AfterInput, [](Engine& engine) {
        for (int i = 0; i < engine.Input().TouchCount(); ++i) engine.Input().MarkTakenByInterface(i);
    });
    h.Tap(ScreenPointOf(*tile));
    EXPECT_TRUE(log.names.empty());
}

TEST_F(TouchInput, PressedTileDeclinesAndRaisesNothing) {
    Tile* tile = MakeTile("T", {0, 0, 0});
    ClickLog log;
    log.Watch(tile);
    // This direct call raises the single click counted below; the declined call and the tap after
    // pressing add none.
    EXPECT_TRUE(tile->OnTouchDown());
    tile->SetPressed(true);
    EXPECT_FALSE(tile->OnTouchDown());
    h.Tap(ScreenPointOf(*tile));
    EXPECT_EQ(log.names.size(), 1u);
    EXPECT_EQ(InputController::Instance(), input);
}

// The climb moves the rig and the shake moves the camera's local position, so the two add up and
// neither overwrites the other.
class CameraTravel : public Gameplay {
protected:
    CameraTravel() {
        e.BeginBatch();
        // The shaker rests at its local origin: the rig holds the depth.
        rig = e.CreateGameObject("Rig");
        rig->GetTransform().SetPosition({0, 0, -10});
        controller = rig->AddComponent<CameraController>();
        cameraObject->SetParent(rig);
        shaker = cameraObject->AddComponent<CameraShake>();
        controller->SetShaker(shaker);
        e.EndBatch();
    }
    GameObject* rig = nullptr;
    CameraController* controller = nullptr;
    CameraShake* shaker = nullptr;
};

TEST_F(CameraTravel, MovesUpAtItsSpeedOnlyWhileActive) {
    controller->SetSpeed(3);
    h.StepSeconds(2.0);
    // Three units a second for two seconds make 6; the tolerance is a little more than the 0.05
    // units of one frame at 60 a second.
    EXPECT_NEAR(rig->GetTransform().Position().y, 6.0f, 0.07f);
    EXPECT_FLOAT_EQ(rig->GetTransform().Position().x, 0.0f);
    controller->SetActive(false);
    const float y = rig->GetTransform().Position().y;
    h.StepSeconds(1.0);
    EXPECT_EQ(rig->GetTransform().Position().y, y);
}

// The expected values follow (1 - x^p)^3 with x held to 0..1, where p falls from 2 at no damping
// to 0.25 at full damping. For x = 0.5 that gives 0.75^3 = 0.42 at p = 2, but about 0.159^3 =
// 0.004 at p = 0.25.
TEST(CameraShakeCurve, DampingCurveShapes) {
    struct Case {
        float x, damping, expected;
    } const cases[] = {
        {0.0f, 0.5f, 1.0f},   {1.0f, 0.5f, 0.0f},   {-1.0f, 0.0f, 1.0f},  {2.0f, 1.0f, 0.0f},
        {0.5f, 0.0f, 0.421875f},                       // p = 2: (1 - 0.25)^3
        {0.5f, 1.0f, std::pow(1.0f - std::pow(0.5f, 0.25f), 3.0f)},  // p = 0.25
        {0.5f, 7.0f, std::pow(1.0f - std::pow(0.5f, 0.25f), 3.0f)},  // damping clamped to 1
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CameraShake::DampingCurve(c.x, c.damping), c.expected, 1e-5f) << c.x << " " << c.damping;
    EXPECT_GT(CameraShake::DampingCurve(0.5f, 0.0f), CameraShake::DampingCurve(0.5f, 1.0f))
        << "low damping holds the strength up longer";
}

TEST(CameraShakeCurve, PropertiesConstructorClampsPercentagesAndLeavesMinSpeed) {
    // Noise of 2 is held to 1 and damping of -1 to 0. The constructor takes no minimum speed, so a
    // shake that needs one has it assigned afterwards.
    const CameraShake::Properties p(45, 0.5f, 8, 1, 2.0f, -1.0f, 0.5f);
    EXPECT_EQ(p.maxSpeed, 8.0f);
    EXPECT_EQ(p.minSpeed, 0.0f);
    EXPECT_EQ(p.noisePercent, 1.0f);
    EXPECT_EQ(p.dampingPercent, 0.0f);
    EXPECT_EQ(p.rotationPercent, 0.5f);
}

TEST_F(CameraTravel, ShakeSwingsOutThenReturnsToRest) {
    controller->SetActive(false);
    CameraShake::Properties p(0, 0.5f, 10, 0.6f, 0.0f, 0.3f, 0.5f);
    // Keeps the camera moving on its way back after the strength has decayed.
    p.minSpeed = 2;
    shaker->SetProperties(p);
    controller->Shake();
    float largest = 0;
    // The condition doubles as the probe: it notes the largest offset whenever it is asked, and
    // the 600-frame limit stops a shake that would not end.
    const bool rested = h.StepUntil(
        [&] {
            largest = std::max(largest, cameraObject->GetTransform().LocalPosition().Magnitude());
            return h.GetEngine().Routines().RunningCount() == 0;
        },
        600);
    ASSERT_TRUE(rested);
    EXPECT_NEAR(largest, 0.5f, 0.05f) << "the first swing reaches full strength";
    // Exact equality is meant: the shake must put the camera back at its origin, since a small
    // remainder would add up over many shakes.
    EXPECT_EQ(cameraObject->GetTransform().LocalPosition(), Vector3::Zero());
    // A quaternion with w = 1 is no rotation at all.
    EXPECT_NEAR(cameraObject->GetTransform().LocalRotation().w, 1.0f, 1e-6f);
}

TEST_F(CameraTravel, ShakeWithNoStrengthEndsOnTheSecondFrameAtRest) {
    shaker->Shake(CameraShake::Properties(0, 0, 10, 0.5f, 0, 0, 0));
    // The routine is already running when Shake returns, before any frame has been stepped.
    EXPECT_EQ(e.Routines().RunningCount(), 1u);
    h.Step();
    EXPECT_EQ(e.Routines().RunningCount(), 0u);
    EXPECT_EQ(cameraObject->GetTransform().LocalPosition(), Vector3::Zero());
}

// Built with the constructor, minSpeed is 0: once the strength has decayed the return leg has
// no speed. The camera must still come back to rest rather than stay off-centre for good.
TEST_F(CameraTravel, ShakeWithoutMinimumSpeedStillComesToRest) {
    shaker->Shake(CameraShake::Properties(90, 0.4f, 6, 0.5f, 0.2f, 0.5f, 0.3f));
    ASSERT_TRUE(h.StepUntil([&] { return e.Routines().RunningCount() == 0; }, 300));
    EXPECT_EQ(cameraObject->GetTransform().LocalPosition(), Vector3::Zero());
}

TEST_F(CameraTravel, ShakeDuringAShakeRestartsAtFullStrengthFromWhereItIs) {
    CameraShake::Properties p(0, 0.5f, 10, 2.0f, 0.0f, 0.0f, 0.0f);
    p.minSpeed = 1;
    shaker->Shake(p);
    h.Step(20);  // well into the decay, then caught mid-swing
    // Waits for a visible offset, so that the second shake really starts away from rest.
    ASSERT_TRUE(h.StepUntil([&] { return cameraObject->GetTransform().LocalPosition().Magnitude() > 0.1f; }, 60));
    shaker->Shake(p);
    EXPECT_EQ(e.Routines().RunningCount(), 1u) << "the old shake was stopped";
    // Measured only after the restart. The first shake had decayed by then, so a swing of 0.5 must
    // come from the second one at full strength.
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
        h.Step();
        largest = std::max(largest, cameraObject->GetTransform().LocalPosition().Magnitude());
    }
    EXPECT_NEAR(largest, 0.5f, 0.05f);
}

}  // namespace
}  // namespace game::gameplay_test
