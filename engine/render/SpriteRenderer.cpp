#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphAtlas.h"

namespace engine {

Rect SpriteRenderer::Bounds() const {
    const Transform& t = GetTransform();
    const Vector3 p = t.Position();
    if (!_sprite) return {p.x, p.y, 0, 0};
    const Vector3 scale = t.LossyScale();
    const Quaternion r = t.Rotation();
    const Vector2 e = _sprite->Extents();
    const Vector3 ax = r * Vector3{e.x * scale.x, 0, 0};
    const Vector3 ay = r * Vector3{0, e.y * scale.y, 0};
    const float hx = std::fabs(ax.x) + std::fabs(ay.x);
    const float hy = std::fabs(ax.y) + std::fabs(ay.y);
    return {p.x - hx, p.y - hy, 2 * hx, 2 * hy};
}

bool SpriteRenderer::MakeCommand(const Camera& camera, DrawCommand& out) const {
    if (!_sprite) return false;
    const Transform& t = GetTransform();
    const Engine& engine = GetGameObject().GetEngine();
    const Vector3 centre = camera.WorldToScreenPoint(t.Position());
    if (centre.z < 0) return false;  // behind the camera

    // The sprite's half-axes in screen pixels carry size, scale and rotation at once.
    const Vector3 scale = t.LossyScale();
    const Quaternion r = t.Rotation();
    const Vector2 e = _sprite->Extents();
    const Vector3 ax = camera.WorldToScreenVector(r * Vector3{e.x * scale.x, 0, 0});
    const Vector3 ay = camera.WorldToScreenVector(r * Vector3{0, e.y * scale.y, 0});
    const float hx = std::fabs(ax.x) + std::fabs(ay.x);
    const float hy = std::fabs(ax.y) + std::fabs(ay.y);
    const float w = static_cast<float>(engine.ScreenWidth());
    const float h = static_cast<float>(engine.ScreenHeight());
    if (centre.x + hx < 0 || centre.x - hx > w || centre.y + hy < 0 || centre.y - hy > h) return false;

    const float width = 2.0f * std::hypot(ax.x, ax.y);
    const float height = 2.0f * std::hypot(ay.x, ay.y);
    out = DrawCommand{};
    out.kind = _sprite->Kind();
    out.cx = centre.x;
    out.cy = h - centre.y;
    out.width = width;
    out.height = height;
    // Draw lists turn clockwise with y down: the mirror of the world's counter-clockwise angle.
    out.rotation = std::atan2(-ax.y, ax.x);
    out.color = _color;
    out.layer = _sortingLayer;
    out.order = _sortingOrder;

    const Vector2 size = _sprite->Size();
    const float kx = size.x > 0 ? width / size.x : 0.0f;
    const float ky = size.y > 0 ? height / size.y : 0.0f;
    if (!_sprite->IsGlyph()) {
        // At most one of the two is non-zero, by kind.
        out.param = (_sprite->CornerRadius() + _sprite->RingThickness()) * std::min(kx, ky);
        return width > 0 && height > 0;
    }

    GlyphAtlas* atlas = engine.Atlas();
    const float em = _sprite->GlyphSize() * ky;
    GlyphInfo g;
    if (!atlas || !(em > 0) || !atlas->Get(_sprite->Font(), _sprite->Codepoint(), em, g) || g.width <= 0) return false;
    // The atlas quad (ink plus a clear border) is centred on the pivot, as the ink box is.
    out.width = g.width * (ky > 0 ? kx / ky : 1.0f);
    out.height = g.height;
    out.page = g.page;
    out.u0 = g.u0;
    out.v0 = g.v0;
    out.u1 = g.u1;
    out.v1 = g.v1;
    return true;
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    const Camera* camera = Camera::Main(ctx.engine);
    if (!camera) return;
    DrawCommand cmd;
    if (!MakeCommand(*camera, cmd)) return;
    // Glyph commands sample the atlas pages; make sure the list points at them.
    if (cmd.kind == ShapeKind::Glyph && ctx.engine.Atlas()) ctx.list.pages = &ctx.engine.Atlas()->Pages();
    ctx.list.Add(cmd);
}

}  // namespace engine
