#include "engine/ui/Text.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
Vector2 Measure(const Text& t) {
    GlyphAtlas* atlas = t.GetGameObject().GetEngine().Atlas();
    if (!atlas || t.GetText().empty()) return {};
    return MeasureText(*atlas, t.Font(), t.GetText(), t.FontSize());
}
}  // namespace

// Out of line: inlined with a literal, GCC 12 warns falsely (-Wrestrict) about the copy.
void Text::SetText(const char* text) { _text.assign(text); }

float Text::PreferredWidth() const { return Measure(*this).x; }
float Text::PreferredHeight() const { return Measure(*this).y; }

float Text::PixelSize() const { return _fontSize * GetRectTransform().Quad().pixelsPerUnitY; }

int Text::WarmCharacters(std::string_view characters, float minScale, float maxScale) const {
    GlyphAtlas* atlas = GetGameObject().GetEngine().Atlas();
    if (!atlas) return 0;
    const float size = PixelSize();
    // A hair either side, so a size that lands on a step's edge here and a rounding away from it
    // in play still finds its glyph.
    return atlas->Warm(_font, characters, size * minScale * 0.999f, size * maxScale * 1.001f);
}

void Text::WarmGlyphs(float minScale, float maxScale) const {
    WarmCharacters(_text, minScale, maxScale);
    if (!_mayShow->empty()) WarmCharacters(*_mayShow, minScale, maxScale);
}

const std::shared_ptr<const std::string>& Text::NoSet() {
    static const std::shared_ptr<const std::string> none = std::make_shared<const std::string>();
    return none;
}

// Names and character sets are both immutable shared strings; the object name table shares them.
void Text::SetMayShow(std::string_view characters) { _mayShow = GameObject::NameFor(characters); }

void Text::Emit(UiDrawContext& ctx) const {
    const Color color = DrawColor(ctx.groupAlpha);
    if (!ctx.atlas || _text.empty() || color.a <= 0.0f) return;
    const ScreenQuad q = GetRectTransform().Quad();
    const float pixelSize = _fontSize * q.pixelsPerUnitY;
    if (pixelSize < 0.5f) return;
    // Lay out in the unrotated box around the centre; EmitText turns it about that centre.
    const Vector2 centre{q.center.x, ctx.screenHeight - q.center.y};
    const Rect box{centre.x - q.width * 0.5f, centre.y - q.height * 0.5f, q.width, q.height};
    TextStyle style;
    style.pixelSize = pixelSize;
    style.horizontal = _horizontal;
    style.vertical = _vertical;
    style.color = color;
    style.rotation = -q.angle;
    style.pivot = centre;
    style.layer = ctx.layer;
    style.order = ctx.order++;
    EmitText(ctx.list, *ctx.atlas, _font, _text, box, style);
}

}  // namespace engine
