/*
 * Turns an interface rectangle into one draw command. Invisible or empty images leave early; the
 * screen quad then gives place, size and turn, and the sprite or plain shape gives kind and
 * parameter. For a glyph, EmitGlyph replaces the size with the atlas entry's and can still cancel
 * the command.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GlyphAtlas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UIImage::Emit(UiDrawContext& ctx) const {
    const Color color = DrawColor(ctx.groupAlpha);
    if (color.a <= 0.0f) return;
    const ScreenQuad q = GetRectTransform().Quad();
    if (q.width <= 0.0f || q.height <= 0.0f) return;
    DrawCommand cmd;
    cmd.cx = q.center.x;
    // The quad counts y upwards, the draw list downwards: on a screen 1000 high, 300 becomes 700.
    cmd.cy = ctx.screenHeight - q.center.y;
    cmd.width = q.width;
    cmd.height = q.height;
    cmd.rotation = -q.angle;  // the draw list turns clockwise
    cmd.color = color;
    cmd.layer = ctx.layer;
    if (_sprite && _sprite->IsGlyph()) {
        if (!EmitGlyph(ctx, q, cmd)) return;
    } else if (_sprite) {
        // The sprite's own corner radius or ring thickness, scaled with the sprite.
        const Vector2 size = _sprite->Size();
        // The smaller scale wins: a 100 by 50 sprite in a 200 by 200 quad gives min(2, 4) = 2, so
        // a radius of 10 becomes 20.
        const float k = std::min(size.x > 0 ? q.width / size.x : 0.0f, size.y > 0 ? q.height / size.y : 0.0f);
        cmd.kind = _sprite->Kind();
        cmd.param = (_sprite->CornerRadius() + _sprite->RingThickness()) * k;
    } else {
        cmd.kind = _shape;
        cmd.param = _param * std::min(q.pixelsPerUnitX, q.pixelsPerUnitY);
    }
    // Taken last, so a glyph that fails uses up no order number.
    cmd.order = ctx.order++;
    ctx.list.Add(cmd);
}

bool UIImage::EmitGlyph(UiDrawContext& ctx, const ScreenQuad& q, DrawCommand& cmd) const {
    const Vector2 ink = _sprite->Size();
    if (!ctx.atlas || ink.x <= 0 || ink.y <= 0) return false;
    const float k = std::min(q.width / ink.x, q.height / ink.y);
    GlyphInfo g;
    if (!ctx.atlas->Get(_sprite->Font(), _sprite->Codepoint(), _sprite->GlyphSize() * k, g) || g.width <= 0)
        return false;
    cmd.kind = ShapeKind::Glyph;
    cmd.width = g.width;
    cmd.height = g.height;
    // The quad (ink and a clear border) is centred like the ink; upright icons sit on whole pixels.
    if (cmd.rotation == 0.0f) {
        // Rounds the left edge, not the centre: width 15 centred at 100 starts at 92.5, moves to
        // 93, and the centre becomes 100.5.
        cmd.cx = std::round(cmd.cx - g.width * 0.5f) + g.width * 0.5f;
        cmd.cy = std::round(cmd.cy - g.height * 0.5f) + g.height * 0.5f;
    }
    cmd.page = g.page;
    cmd.u0 = g.u0;
    cmd.v0 = g.v0;
    cmd.u1 = g.u1;
    cmd.v1 = g.v1;
    return true;
}

}  // namespace engine
