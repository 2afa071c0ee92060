/*
 * Fits a tree of interface objects to the screen and emits its graphics. The screen size, limited
 * by a maximum aspect, gives an area; the area and the reference resolution give a scale, and area
 * divided by scale is the canvas size written to the rect transform. Only a root canvas, one with
 * no Canvas above it, registers with the UiSystem and draws.
 */
#include "engine/ui/Canvas.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// Group alphas multiply on the way down: 0.5 inside 0.5 draws at 0.25. An inactive object hides
// its whole subtree, an object's graphics are emitted before its children's, and the alpha is
// restored on the way out so siblings don't inherit it.
void DrawTree(const GameObject& object, UiDrawContext& ctx) {
    if (!object.ActiveSelf() || !object.IsAlive()) return;
    const float outerAlpha = ctx.groupAlpha;
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled())
        ctx.groupAlpha *= group->Alpha();
    if (ctx.groupAlpha > 0.0f) {
        for (const auto& c : object.Components()) {
            const auto* g = dynamic_cast<const Graphic*>(c.get());
            if (g && g->IsAlive() && g->Enabled()) g->Emit(ctx);
        }
        for (const auto& child : object.Children()) DrawTree(*child, ctx);
    }
    ctx.groupAlpha = outerAlpha;
}

}  // namespace

void Canvas::SetSortOrder(int order) {
    _sortOrder = order;
    UiSystem::For(GetGameObject().GetEngine()).MarkOrderChanged();
}

Vector2 Canvas::AreaSize() const {
    const Engine& e = GetGameObject().GetEngine();
    return AreaFor(static_cast<float>(e.ScreenWidth()), static_cast<float>(e.ScreenHeight()), _maxAspect);
}

// A limit of 0 or less means none. With a limit of 2, 2400×1000 becomes 2000×1000; the height is
// never reduced.
Vector2 Canvas::AreaFor(float w, float h, float maxAspect) {
    if (maxAspect > 0.0f && w > h * maxAspect) return {h * maxAspect, h};
    return {w, h};
}

// Blends the two ratios in log space, so match 0 follows the width and 1 the height. An area of
// 1600×4800 on a reference of 800×600 gives logs 1 and 3; match 0.5 yields 2^2 = 4.
float Canvas::ScaleFor(Vector2 area, Vector2 referenceResolution, float match) {
    const float w = area.x, h = area.y;
    // Written as a negated test so that a NaN size also falls back to 1.
    if (!(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f && w > 0.0f && h > 0.0f)) return 1.0f;
    const float lw = std::log2(w / referenceResolution.x);
    const float lh = std::log2(h / referenceResolution.y);
    return std::exp2(lw + (lh - lw) * match);
}

float Canvas::ScaleFactor() const {
    const Vector2 area = AreaSize();
    const float w = area.x, h = area.y;
    // Asked several times a frame with the same screen: the logarithms are worked out again
    // only when an input changes (compared bit for bit, so the result is always the same).
    const std::array<uint32_t, 5> inputs{Bits(w), Bits(h), Bits(_referenceResolution.x), Bits(_referenceResolution.y),
                                         Bits(_match)};
    if (_hasScale && inputs == _scaleInputs) return _scale;
    const float scale = ScaleFor(area, _referenceResolution, _match);
    _scaleInputs = inputs;
    _scale = scale;
    _hasScale = true;
    return scale;
}

Vector2 Canvas::CanvasSize() const {
    const float s = ScaleFactor();
    return AreaSize() / s;
}

bool Canvas::IsRootCanvas() const {
    for (const GameObject* g = GetGameObject().Parent(); g; g = g->Parent())
        if (g->GetComponent<Canvas>()) return false;
    return true;
}

RectTransform& Canvas::GetRectTransform() {
    if (!_rect) {
        _rect = &RectTransform::Of(GetGameObject());
        if (IsRootCanvas()) _rect->_drivingCanvas = this;
    }
    return *_rect.Get();
}

void Canvas::DriveTransform() {
    const Engine& e = GetGameObject().GetEngine();
    const float s = ScaleFactor();
    Transform& t = GetTransform();
    t.SetPosition({static_cast<float>(e.ScreenWidth()) * 0.5f, static_cast<float>(e.ScreenHeight()) * 0.5f, 0.0f});
    t.SetLocalRotation(Quaternion::Identity());
    t.SetLocalScale({s, s, 1.0f});
    // The size is area / scale: 1600 wide at scale 4 is 400 units, which the local scale set above
    // brings back to 1600.
    if (RectTransform* r = _rect.Get()) {
        r->_pivot = r->_anchorMin = r->_anchorMax = {0.5f, 0.5f};
        r->_sizeDelta = CanvasSize();
        r->_anchoredPosition = {};
    }
}

void Canvas::Awake() {
    GetRectTransform();
    UiSystem::For(GetGameObject().GetEngine());
}

void Canvas::OnEnable() {
    if (IsRootCanvas()) UiSystem::For(GetGameObject().GetEngine()).AddCanvas(this);
}

void Canvas::OnDisable() { UiSystem::For(GetGameObject().GetEngine()).RemoveCanvas(this); }

void Canvas::OnDestroy() {
    UiSystem::For(GetGameObject().GetEngine()).RemoveCanvas(this);
    // Cleared only if it still names this canvas, so the rect transform keeps no reference to a
    // destroyed one.
    if (RectTransform* r = _rect.Get(); r && r->_drivingCanvas == this) r->_drivingCanvas = nullptr;
    _rect.Reset();
}

void Canvas::SettleWithoutDrawing() {
    if (IsRootCanvas()) GetRectTransform().Refresh();
}

void Canvas::Draw(RenderContext& rc) {
    // The root's walk already emits the graphics under nested canvases, so drawing them here too
    // would emit them twice.
    if (!IsRootCanvas()) return;
    UiSystem& ui = UiSystem::For(rc.engine);
    UiDrawContext ctx{rc.list, rc.engine.Atlas(), static_cast<float>(rc.engine.ScreenHeight()),
                      ui.LayerOf(this), 0, 1.0f};
    GetRectTransform().Refresh();
    DrawTree(GetGameObject(), ctx);
}

}  // namespace engine
