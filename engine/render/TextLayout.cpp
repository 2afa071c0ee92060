#include "engine/render/TextLayout.h"

#include <cmath>

namespace engine {

namespace {

// Pen advance of one line [begin, end), kerning included between glyphs of the same font.
float LineWidth(GlyphAtlas& atlas, int font, std::string_view text, size_t begin, size_t end,
                float pixelSize) {
    float width = 0.0f;
    int prevFont = -1, prevGlyph = 0;
    GlyphInfo g;
    for (size_t pos = begin; pos < end;) {
        const uint32_t cp = DecodeUtf8(text, pos);
        if (!atlas.Get(font, cp, pixelSize, g)) continue;
        if (g.font == prevFont) width += atlas.GetFont(g.font)->GlyphKerning(prevGlyph, g.glyph, pixelSize);
        width += g.advance;
        prevFont = g.font;
        prevGlyph = g.glyph;
    }
    return width;
}

size_t LineEnd(std::string_view text, size_t begin) {
    const size_t nl = text.find('\n', begin);
    return nl == std::string_view::npos ? text.size() : nl;
}

int LineCount(std::string_view text) {
    int lines = 1;
    for (const char c : text) lines += c == '\n' ? 1 : 0;
    return lines;
}

}  // namespace


Vector2 MeasureText(GlyphAtlas& atlas, int font, std::string_view text, float pixelSize) {
    const Font* f = atlas.GetFont(font);
    if (text.empty() || f == nullptr || !(pixelSize > 0.0f)) return {};
    float widest = 0.0f;
    for (size_t begin = 0;;) {
        const size_t end = LineEnd(text, begin);
        widest = std::max(widest, LineWidth(atlas, font, text, begin, end, pixelSize));
        if (end >= text.size()) break;
        begin = end + 1;
    }
    return {widest, static_cast<float>(LineCount(text)) * f->Metrics(pixelSize).LineHeight()};
}

void EmitText(DrawList& list, GlyphAtlas& atlas, int font, std::string_view text, const Rect& box,
              const TextStyle& style) {
    const Font* f = atlas.GetFont(font);
    const float size = style.pixelSize;
    if (text.empty() || f == nullptr || !(size > 0.0f) || style.color.a <= 0.0f) return;

    const FontMetrics metrics = f->Metrics(size);
    const float lineHeight = metrics.LineHeight();
    const float blockHeight = static_cast<float>(LineCount(text)) * lineHeight;
    float top = box.y;
    if (style.vertical == VerticalAlign::Middle) top += (box.height - blockHeight) * 0.5f;
    if (style.vertical == VerticalAlign::Bottom) top += box.height - blockHeight;

    const float c = std::cos(style.rotation), s = std::sin(style.rotation);
    // Unrotated glyphs land on whole pixels so stems stay sharp.
    const bool snap = style.rotation == 0.0f;

    DrawCommand cmd;
    cmd.kind = ShapeKind::Glyph;
    cmd.rotation = style.rotation;
    cmd.color = style.color;
    cmd.layer = style.layer;
    cmd.order = style.order;

    GlyphInfo g;
    float baseline = top + metrics.ascent;
    for (size_t begin = 0;; baseline += lineHeight) {
        const size_t end = LineEnd(text, begin);
        float pen = box.x;
        if (style.horizontal != HorizontalAlign::Left) {
            const float width = LineWidth(atlas, font, text, begin, end, size);
            pen += style.horizontal == HorizontalAlign::Center ? (box.width - width) * 0.5f
                                                               : box.width - width;
        }
        int prevFont = -1, prevGlyph = 0;
        for (size_t pos = begin; pos < end;) {
            const uint32_t cp = DecodeUtf8(text, pos);
            if (!atlas.Get(font, cp, size, g)) continue;
            if (g.font == prevFont) pen += atlas.GetFont(g.font)->GlyphKerning(prevGlyph, g.glyph, size);
            if (g.width > 0.0f && g.height > 0.0f) {
                float x = pen + g.offsetX, y = baseline + g.offsetY;
                if (snap) {
                    x = std::round(x);
                    y = std::round(y);
                }
                const float dx = x + g.width * 0.5f - style.pivot.x;
                const float dy = y + g.height * 0.5f - style.pivot.y;
                cmd.cx = style.pivot.x + dx * c - dy * s;
                cmd.cy = style.pivot.y + dx * s + dy * c;
                cmd.width = g.width;
                cmd.height = g.height;
                cmd.page = g.page;
                cmd.u0 = g.u0;
                cmd.v0 = g.v0;
                cmd.u1 = g.u1;
                cmd.v1 = g.v1;
                list.Add(cmd);
            }
            pen += g.advance;
            prevFont = g.font;
            prevGlyph = g.glyph;
        }
        if (end >= text.size()) break;
        begin = end + 1;
    }
}

}  // namespace engine
