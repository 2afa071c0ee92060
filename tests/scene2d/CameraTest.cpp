/*
 * Checks the camera's mapping between world and screen, the choice of the main camera, and the
 * background colour it passes to the draw list. The mapping tests use the fixture's camera at (3,
 * 10, -10) on a 1000×2000 screen and compare with points worked out by hand. The main camera tests
 * build their own engines, because they need to control which cameras exist, their order and their
 * state.
 */
#include <gtest/gtest.h>

#include "Scene2dFixture.h"
#include "engine/core/GameObject.h"

namespace engine::scene2d_test {
namespace {

// One tolerance serves world units and pixels alike; it absorbs float rounding, far below one
// pixel.
void ExpectNear(Vector3 got, Vector3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

// At 200 pixels per unit around the screen centre (500, 1000), world (0.5, 15) gives x = (0.5 - 3)
// × 200 + 500 = 0 and y = (15 - 10) × 200 + 1000 = 2000. Screen z is the distance in front of the
// camera: -5 - (-10) = 5. Points off the screen are not clamped, so the way back still works.
TEST_F(Scene2d, WorldAndScreenMapBothWaysForAnOffsetCamera) {
    // Visible: 5 units up and down, 2.5 left and right of (3, 10).
    struct Case {
        const char* what;
        Vector3 world, screen;
    } const cases[] = {
        {"centre", {3, 10, 0}, {500, 1000, 10}},
        {"bottom-left", {0.5f, 5, 0}, {0, 0, 10}},
        {"top-right", {5.5f, 15, 0}, {1000, 2000, 10}},
        {"top-left, nearer", {0.5f, 15, -5}, {0, 2000, 5}},
        {"off-screen", {4, 0, 0}, {700, -1000, 10}},
    };
    for (const Case& c : cases) {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, c.what);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, c.what);
    }
    EXPECT_FLOAT_EQ(camera->Aspect(), 0.5f);
    EXPECT_FLOAT_EQ(camera->PixelsPerWorldUnit(), 200.0f);
}

TEST_F(Scene2d, OrthographicSizeAndRotationChangeTheMapping) {
    // The size is half the visible height: 2000 pixels over 20 units.
    camera->SetOrthographicSize(10);  // 100 pixels per unit
    ExpectNear(camera->WorldToScreenPoint({4, 10, 0}), {600, 1000, 10}, "one unit right");
    // A camera turned a quarter counter-clockwise has the world's +y on its right.
    camera->GetTransform().SetLocalAngle(90);
    // The size of 10 still holds, so the point one unit above the centre lands 100 pixels to the
    // right of it.
    ExpectNear(camera->WorldToScreenPoint({3, 11, 0}), {600, 1000, 10}, "turned");
    ExpectNear(camera->ScreenToWorldPoint({600, 1000, 10}), {3, 11, 0}, "turned back");
    EXPECT_THROW(camera->SetOrthographicSize(0), OutOfRangeError);
}

TEST_F(Scene2d, ScreenPointsFlipIntoDrawListPixels) {
    // Screen y counts up from the bottom and draw y down from the top, so y becomes height - y:
    // 2000 - 1500 = 500.
    EXPECT_EQ(ScreenToDrawPoint({10, 0}, 2000), (Vector2{10, 2000}));
    EXPECT_EQ(ScreenToDrawPoint({10, 1500}, 2000), (Vector2{10, 500}));
}

// Follows one set of three cameras through a chain of changes; each check relies on the state left
// by the ones before it, so the order of the steps matters.
TEST(CameraMain, PrefersTheFlaggedLiveCameraAndFallsBackToTheFirst) {
    Harness h;
    Engine& e = h.GetEngine();
    EXPECT_EQ(Camera::Main(), nullptr);

    Camera* first = e.CreateGameObject("A")->AddComponent<Camera>();
    Camera* flagged = e.CreateGameObject("B")->AddComponent<Camera>();
    Camera* third = e.CreateGameObject("C")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), first) << "no flag: the first camera";

    flagged->SetMain(true);
    third->SetMain(true);
    EXPECT_EQ(Camera::Main(), flagged) << "the first flagged one";

    flagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), third) << "a disabled camera does not count";
    third->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), first) << "nor one on an inactive object";

    // Re-enabling keeps creation order, not enabling order.
    third->GetGameObject().SetActive(true);
    flagged->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), flagged);

    e.Destroy(&flagged->GetGameObject());
    // The answer is checked after a whole step, so the test does not say when within it the
    // destroyed camera drops out.
    h.Step();
    EXPECT_EQ(Camera::Main(), third) << "a destroyed camera is gone";
}

TEST(CameraMain, BelongsToItsOwnEngine) {
    // Held by pointer so that this older engine can be ended while the newer one is current.
    // Main() without an argument asks the current engine, and ending the other must not change its
    // answer.
    auto a = std::make_unique<Harness>();
    Camera* cam = a->GetEngine().CreateGameObject("Cam")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(a->GetEngine()), cam);
    Harness b;  // now current
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::Main(a->GetEngine()), cam);
    a.reset();
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Scene2d, MainCameraSetsTheBackground) {
    camera->SetBackgroundColor(Color{0.2f, 0.4f, 0.6f, 1});
    h.Step();
    EXPECT_EQ(e.LastDrawList().background, (Color{0.2f, 0.4f, 0.6f, 1}));
}

}  // namespace
}  // namespace engine::scene2d_test
