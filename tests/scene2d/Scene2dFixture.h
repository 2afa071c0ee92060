// A small world for the scene tests: a harness with a 1000×2000 screen and an orthographic
// camera of half-height 5 (200 pixels per world unit) sitting at (3, 10, -10).
#pragma once

#include <gtest/gtest.h>

#include "testsupport/Harness.h"
#include "engine/core/Errors.h"
#include "engine/render/Camera.h"

namespace engine::scene2d_test {

inline HarnessOptions ScreenOptions() {
    HarnessOptions o;
    o.screenWidth = 1000;
    o.screenHeight = 2000;
    o.frameTime = 0.02;
    return o;
}

class Scene2d : public ::testing::Test {
protected:
    Scene2d() : h(ScreenOptions()), e(h.GetEngine()) {
        GameObject* go = e.CreateGameObject("Main Camera");
        go->GetTransform().SetPosition({3, 10, -10});
        camera = go->AddComponent<Camera>();
        camera->SetMain(true);
    }
    GameObject* Object(const char* name, Vector3 position) {
        GameObject* go = e.CreateGameObject(name);
        go->GetTransform().SetPosition(position);
        return go;
    }

    Harness h;
    Engine& e;
    Camera* camera = nullptr;
};

}  // namespace engine::scene2d_test
