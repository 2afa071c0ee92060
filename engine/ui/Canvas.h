// A screen-space overlay: its reference resolution (portrait 1080×1920 by default) is scaled to
// the real screen by blending width and height matching in log space. Interface objects live
// under a canvas and are drawn in hierarchy order (later siblings on top); canvases are drawn by
// sort order, above the world. A canvas nested in another one is only a layout node of it.
// Does not clip, mask or batch.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;

// Layers of the draw list the interface uses; world sprites stay below UI_LAYER.
constexpr int32_t UI_LAYER = 1 << 20;
constexpr int32_t GUI_LAYER = 1 << 29;

class Canvas final : public Component {
public:
    static constexpr float DEFAULT_REFERENCE_WIDTH = 1080.0f, DEFAULT_REFERENCE_HEIGHT = 1920.0f;

    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 r) { _referenceResolution = r; }
    // 0 matches the width, 1 the height, values between blend the two.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m) { _match = mathf::Clamp01(m); }
    // Width over height of the widest area the canvas covers, centred on the screen (0: the whole
    // screen). A portrait game keeps its layout on square and landscape screens this way.
    float MaxAspect() const { return _maxAspect; }
    void SetMaxAspect(float widthOverHeight) { _maxAspect = widthOverHeight > 0.0f ? widthOverHeight : 0.0f; }
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order);

    // Screen pixels per reference unit for the current screen.
    float ScaleFactor() const;
    // The canvas's own size in reference units (its area divided by the scale factor).
    Vector2 CanvasSize() const;
    // The screen pixels the canvas covers: the screen, narrowed to MaxAspect.
    Vector2 AreaSize() const;
    // The same two for a canvas not built yet, on a screen of w × h pixels with these settings.
    static Vector2 AreaFor(float w, float h, float maxAspect);
    static float ScaleFor(Vector2 area, Vector2 referenceResolution, float match);
    // Added on first use, so a canvas works before its Awake.
    RectTransform& GetRectTransform();
    // Only top-level canvases draw and take touches; nested ones belong to them.
    bool IsRootCanvas() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Draw(RenderContext& ctx) override;
    void SettleWithoutDrawing() override;
    bool DrawsSomething() const override { return true; }

private:
    friend class RectTransform;
    void DriveTransform();

    Vector2 _referenceResolution{DEFAULT_REFERENCE_WIDTH, DEFAULT_REFERENCE_HEIGHT};
    float _match = 0.0f;
    float _maxAspect = 0.0f;
    int _sortOrder = 0;
    Ref<RectTransform> _rect;
    mutable std::array<uint32_t, 5> _scaleInputs{};
    mutable float _scale = 1.0f;
    mutable bool _hasScale = false;
};

}  // namespace engine
