// The camera moves on the 50 Hz fixed step, but the screen refreshes at 60 Hz (or more): every
// drawn frame must still show it advanced by the same amount, or the field judders.
#include <gtest/gtest.h>

#include <cmath>

#include "testsupport/Harness.h"
#include "game/gameplay/CameraController.h"

TEST(CameraSmoothness, EveryDrawnFrameAdvancesByTheSameAmount) {
    for (const double fps : {60.0, 120.0, 45.0}) {
        SCOPED_TRACE(fps);
        engine::HarnessOptions o;
        o.frameTime = 1.0 / fps;
        engine::Harness h(std::move(o));
        engine::GameObject* rig = h.GetEngine().CreateGameObject("Rig");
        auto* controller = rig->AddComponent<game::CameraController>();
        controller->SetSpeed(3.0f);
        h.Step();
        float last = rig->GetTransform().Position().y;
        for (int i = 0; i < 240; ++i) {
            h.Step();
            const float y = rig->GetTransform().Position().y;
            EXPECT_NEAR(y - last, 3.0 / fps, 1e-4) << "frame " << i;
            last = y;
        }
        // Stopping holds the camera where it is shown, and moving it by hand is respected.
        controller->SetActive(false);
        h.Step(3);
        EXPECT_FLOAT_EQ(rig->GetTransform().Position().y, last);
        rig->GetTransform().SetPosition({0, 100, 0});
        controller->SetActive(true);
        h.Step();
        EXPECT_NEAR(rig->GetTransform().Position().y, 100 + 3.0 / fps, 0.07);
    }
}
