#include "engine/ui/UIImage.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void UIImage::Emit(UiDrawContext& ctx) const {
    const engine::Color color = DrawColor(ctx.groupAlpha);
    if (color.a <= 0.0f) return;
    const ScreenQuad q = GetRectTransform().Quad();
    if (q.width <= 0.0f || q.height <= 0.0f) return;
    DrawCommand cmd;
    cmd.kind = Shape();
    cmd.cx = q.center.x;
    cmd.cy = ctx.screenHeight - q.center.y;
    cmd.width = q.width;
    cmd.height = q.height;
    cmd.rotation = -q.angle;  // the draw list turns clockwise
    cmd.param = ShapeParam() * std::min(q.pixelsPerUnitX, q.pixelsPerUnitY);
    cmd.color = color;
    cmd.layer = ctx.layer;
    cmd.order = ctx.order++;
    ctx.list.Add(cmd);
}

}  // namespace engine
