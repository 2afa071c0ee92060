/*
 * Loads the field scene in the test harness and checks it through what the main camera, the tile
 * generator and the object list report. The fixture's constructor registers and loads the scene,
 * so a test begins with the scene in place and moves time on itself by stepping. Tiles are reached
 * through the generator's groups and tapped at the screen point the camera gives for them, while
 * key presses set off the break and shake effects.
 */
#include <gtest/gtest.h>

#include "testsupport/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/gameplay/CameraShake.h"
#include "game/gameplay/LetterTile.h"
#include "game/gameplay/TilesGenerator.h"
#include "game/showcase/FieldScene.h"
#include "game/scenes/GameScenes.h"

namespace game::gameplay_test {
namespace {

using namespace engine;

class FieldSceneRun : public ::testing::Test {
protected:
    FieldSceneRun() {
        RegisterGameScenes(e);
        e.LoadSceneNow(FieldScene::NAME);
        generator = e.Find("TilesGenerator")->GetComponent<TilesGenerator>();
    }
    // The first unpressed tile well inside the screen.
    Tile* VisibleTile() const {
        const Camera* camera = Camera::Main(e);
        for (const auto& group : generator->Tiles())
            for (const auto& tile : group->Tiles()) {
                const Vector3 p = camera->WorldToScreenPoint(tile->GetTransform().Position());
                if (!tile->Pressed() && p.y > 400 && p.y < 1500) return tile.Get();
            }
        return nullptr;
    }
    // Declared before e, because members are initialised in declaration order and e refers into
    // the harness.
    Harness h;
    Engine& e = h.GetEngine();
    TilesGenerator* generator = nullptr;
};

TEST_F(FieldSceneRun, TilesAreThumbSizedAndATapPressesOne) {
    h.Step(30);
    Tile* tile = VisibleTile();
    ASSERT_NE(tile, nullptr);
    const Camera* camera = Camera::Main(e);
    const float pixels = camera->WorldToScreenVector({1, 0, 0}).x;
    EXPECT_GE(pixels, 170.0f) << "a one-unit tile on a 1080-pixel-wide screen";
    h.Tap(camera->WorldToScreenPoint(tile->GetTransform().Position()).XY());
    EXPECT_TRUE(tile->Pressed());
}

TEST_F(FieldSceneRun, FieldMovesOnAndTrimsBehindTheCamera) {
    h.StepSeconds(20);
    const float cameraY = Camera::Main(e)->GetTransform().Position().y;
    // Without this check a field that never moved could pass the trimming checks below.
    EXPECT_GT(cameraY, 20.0f);
    const float lowest = generator->Tiles().front()->GetTransform().Position().y;
    EXPECT_LE(cameraY - lowest, generator->EndCoverage() + 3.0f) << "old groups were removed";
    EXPECT_LT(generator->Tiles().size(), 12u);
}

TEST_F(FieldSceneRun, BreakKeyEmptiesEveryGroupAndItsBurstsGo) {
    h.Step(30);
    // This is a copy of the list, so the groups checked are those present before the key press,
    // even if the generator's own list changes.
    const auto before = generator->Tiles();
    h.PressKey(Key::B);
    for (const auto& group : before) EXPECT_TRUE(group->Tiles().empty());
    ASSERT_NE(e.Find("TileBreakEffect"), nullptr);
    h.StepSeconds(2);
    EXPECT_EQ(e.Find("TileBreakEffect"), nullptr) << "spent bursts are removed";
}

TEST_F(FieldSceneRun, ShakeKeyMovesTheCameraOffItsRestAndBack) {
    h.Step(10);
    GameObject* camera = &Camera::Main(e)->GetGameObject();
    h.PressKey(Key::S);
    EXPECT_NE(camera->GetTransform().LocalPosition(), Vector3::Zero());
    h.StepSeconds(4);
    EXPECT_EQ(camera->GetTransform().LocalPosition(), Vector3::Zero());
}

}  // namespace
}  // namespace game::gameplay_test
