/*
 * Sets the orthographic size of the camera on the same object once, from either a wanted height or
 * a wanted width.
 */
#include "game/common/AutoCameraSizer.h"

#include "engine/app/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

void AutoCameraSizer::Init() {
    // An Init() call made ahead of Awake wins; the later call changes nothing.
    if (_initialized) return;
    _camera = GetComponent<engine::Camera>();
    engine::Camera* camera = _camera.Get();
    if (!camera) throw engine::InvalidOperationError("AutoCameraSizer on " + Name() + " needs a Camera on its object");
    if (_mode == Mode::HorizontalFit) {
        const engine::Engine& e = GetGameObject().GetEngine();
        const float w = static_cast<float>(e.ScreenWidth()), h = static_cast<float>(e.ScreenHeight());
        // A screen not sized yet counts as a portrait phone rather than dividing by zero.
        const float aspect = w > 0 && h > 0 ? w / h : 9.0f / 16.0f;
        // The orthographic size is half the visible height, so the width is first turned into a
        // height: 10 units wide at 1080 by 1920 gives 10 / 0.5625 = 17.78 high, a size of 8.89.
        camera->SetOrthographicSize(_size / aspect * 0.5f);
    } else {
        camera->SetOrthographicSize(_size * 0.5f);
    }
    _initialized = true;
}

}  // namespace game
