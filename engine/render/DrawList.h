// The backend-neutral picture of one frame: a list of shapes and glyph quads in screen pixels.
// Coordinates here are top-left origin, y down (what rasterizers and GPUs expect); the engine's
// screen space (touches, camera conversions) is bottom-left origin, y up, and is flipped once
// when commands are emitted. Does not clip, does not batch: backends decide that.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class ShapeKind : uint8_t {
    RoundedRect,  // param = corner radius in pixels (0 gives a plain rectangle)
    Circle,       // an ellipse filling the box
    Diamond,      // a rhombus touching the middle of each side of the box
    Ring,         // param = ring thickness in pixels; outer edge fills the box
    Glyph,        // an alpha bitmap from a glyph atlas page, tinted by the colour
};

struct DrawCommand {
    ShapeKind kind = ShapeKind::RoundedRect;
    // Centre of the box in pixels, its full size, and a rotation in radians (clockwise on screen).
    float cx = 0, cy = 0, width = 0, height = 0, rotation = 0;
    float param = 0;
    Color color;
    // Glyphs only: atlas page and the source rectangle in that page's texels.
    uint16_t page = 0;
    uint16_t u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    // Sort key: layer first, then order, then submission order (kept by stable sort).
    int32_t layer = 0;
    int32_t order = 0;
};

// An 8-bit coverage image that glyph commands sample. `version` changes whenever texels change,
// so a GPU backend knows when to upload again. Every change since version `changedSince` lies in
// rows [changedTop, changedBottom): a backend that holds a copy from that version or later need
// only upload those rows (on a phone a whole page is a megabyte each time a glyph is added).
struct AlphaPage {
    int width = 0, height = 0;
    std::vector<uint8_t> texels;
    uint32_t version = 0;
    uint32_t changedSince = 0;
    int changedTop = 0, changedBottom = 0;

    // What a copy at `held` must take again: false for nothing; rows [top, bottom) otherwise.
    bool RowsToUpload(uint32_t held, int& top, int& bottom) const {
        if (held == version) return false;
        const bool band = held >= changedSince && held < version;
        top = band ? changedTop : 0;
        bottom = band ? changedBottom : height;
        return true;
    }
};

class DrawList {
public:
    void Clear() { _commands.clear(); }
    void Add(const DrawCommand& c) { _commands.push_back(c); }
    // Stable sort by (layer, order); reuses storage so steady frames do not allocate.
    void Sort();
    const std::vector<DrawCommand>& Commands() const { return _commands; }
    std::vector<DrawCommand>& Commands() { return _commands; }

    int screenWidth = 0, screenHeight = 0;
    Color background{0.08f, 0.09f, 0.14f, 1.0f};
    const std::vector<AlphaPage>* pages = nullptr;  // glyph atlas pages, owned by the atlas

private:
    std::vector<DrawCommand> _commands;
    std::vector<DrawCommand> _scratch;
    friend struct DrawListAccess;
};

}  // namespace engine
