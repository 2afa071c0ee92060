// Immediate-mode labels for OnGUI: text in a screen rectangle (pixels, top-left origin, y down),
// drawn above every canvas in the current GUI colour and size (both kept per engine). Call it from
// OnGUI: the engine is building that frame's list then, and a label made elsewhere is lost when
// the next frame's list starts. No layout, no controls.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct GUI {
    static Color GetColor();
    static void SetColor(Color c);
    // Pixel size of label text; 0 (the default) fits it to the rectangle's height.
    static float FontSize();
    static void SetFontSize(float pixels);
    static void Label(const Rect& rectTopLeftOriginPixels, std::string_view text);
};

}  // namespace engine
