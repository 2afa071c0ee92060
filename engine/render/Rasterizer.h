// The software renderer: draws a sorted DrawList into an RGBA8 image, the reference picture and
// the screenshot path. Shapes get analytic anti-aliased edges (about one pixel wide) from signed
// distances; glyphs sample their atlas page bilinearly. Draws in list order (sort it first) and
// touches only pixels inside each command's bounds. Does not clip to anything but the image.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom: what PNG files hold.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* At(int x, int y) const {
        return rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    }
};

class Rasterizer {
public:
    // Sizes `image` to the list's screen (or keeps its size when the list has none), clears it to
    // the list's background and draws every command. Reuses the image's storage.
    void Draw(const DrawList& list, Image& image) const;
};

}  // namespace engine
