// The orthographic world camera: maps world units to screen pixels (bottom-left origin, y up)
// and back, and sets the frame's background colour when it is the main camera.
// Orthographic only; no viewport rectangle, no clip planes beyond "behind the camera".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;

// Sprite sizes are given in world units; bitmap-like content converts at this rate.
constexpr float PIXELS_PER_UNIT = 100.0f;

class Camera : public Component {
public:
    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5.0f;

    // The first live, enabled camera on an active object flagged main; else the first such
    // camera of any kind; null when there is none. Cameras count in creation order.
    static Camera* Main();
    static Camera* Main(const Engine& engine);

    // Half the visible height in world units. Must be positive and finite.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight);
    bool Orthographic() const { return true; }
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color c) { _background = c; }
    bool IsMain() const { return _isMain; }
    void SetMain(bool isMain) { _isMain = isMain; }

    // Width over height of the engine's screen.
    float Aspect() const;
    // Screen pixels per world unit.
    float PixelsPerWorldUnit() const;

    // Screen pixels (bottom-left origin); z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // z of the input is the distance in front of the camera (world z = camera z + z unrotated).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // A direction or offset in world units to the same in screen pixels, and back.
    Vector3 WorldToScreenVector(Vector3 world) const;

    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Draw(RenderContext& ctx) override;
    bool DrawsSomething() const override { return true; }

private:
    float _orthographicSize = DEFAULT_ORTHOGRAPHIC_SIZE;
    Color _background{0.08f, 0.09f, 0.14f, 1.0f};
    bool _isMain = false;
    uint64_t _serial = NextSerial();
    const Engine* _registeredIn = nullptr;

    static uint64_t NextSerial();
};

// Screen pixels (bottom-left, y up) to draw-list pixels (top-left, y down).
inline Vector2 ScreenToDrawPoint(Vector2 screen, int screenHeight) {
    return {screen.x, static_cast<float>(screenHeight) - screen.y};
}

}  // namespace engine
