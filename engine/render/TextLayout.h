// Lays UTF-8 text out in lines and turns it into glyph draw commands; measures it the same way.
// Lines break only at '\n' (no word wrap); no shaping, no right-to-left. Allocation-free once the
// glyphs it needs are in the atlas.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/text/Utf8.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"

namespace engine {

enum class HorizontalAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

// Width of the widest line and height of all lines (lines × line height). Empty text is 0 × 0.
Vector2 MeasureText(GlyphAtlas& atlas, int font, std::string_view text, float pixelSize);

// Where and how to draw one block of text. `box` is in screen pixels, top-left origin, y down;
// the block is aligned inside it (it may overflow). Rotation is in radians, clockwise, about
// `pivot` (screen pixels).
struct TextStyle {
    float pixelSize = 40.0f;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    Color color = Color::White();
    float rotation = 0.0f;
    Vector2 pivot;
    int layer = 0;
    int order = 0;
};

void EmitText(DrawList& list, GlyphAtlas& atlas, int font, std::string_view text, const Rect& box,
              const TextStyle& style);

// The same with every setting spelled out.
inline void EmitText(DrawList& list, GlyphAtlas& atlas, int font, std::string_view text,
                     float pixelSize, const Rect& box, HorizontalAlign horizontal,
                     VerticalAlign vertical, Color color, float rotation, Vector2 pivot, int layer,
                     int order) {
    EmitText(list, atlas, font, text, box,
             TextStyle{pixelSize, horizontal, vertical, color, rotation, pivot, layer, order});
}

}  // namespace engine
