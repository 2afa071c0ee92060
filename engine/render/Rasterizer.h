// The software renderer: draws a sorted DrawList into an RGBA8 image, the reference picture and
// the screenshot path. Shapes get analytic anti-aliased edges (about one pixel wide) from signed
// distances; glyphs sample their atlas page bilinearly. Draws in list order (sort it first) and
// touches only pixels inside each command's bounds. Does not clip to anything but the image.
#pragma once

#include <cstdint>
#include <memory>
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

// Large images are drawn by several threads, each owning whole bands of rows and drawing every
// command in list order within them, so the picture is the same whatever the thread count.
class Rasterizer {
public:
    // `threads` 0 picks one per core (at most MAX_THREADS); 1 draws on the calling thread only.
    // Worker threads start on the first large draw and live as long as the rasterizer.
    explicit Rasterizer(int threads = 0);
    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    static constexpr int MAX_THREADS = 8;

    // Sizes `image` to the list's screen (or keeps its size when the list has none), clears it to
    // the list's background and draws every command. Reuses its own and the image's storage.
    void Draw(const DrawList& list, Image& image);

private:
    // A command with its rotation and pixel bounds worked out once per frame, not once per band.
    struct Prepared {
        const DrawCommand* cmd;
        float c, s;
        int x0, y0, x1, y1;
    };
    struct Pool;
    void DrawBand(const DrawList& list, Image& image, int y0, int y1) const;

    int _threads;
    std::unique_ptr<Pool> _pool;
    std::vector<Prepared> _prepared;
};

}  // namespace engine
