// Turns draw commands into indexed triangles that every GPU backend draws as they come (SDL's
// geometry call, WebGL): convex shapes get a 1-px fringe whose vertex alpha falls to zero (cheap
// anti-aliasing); glyphs become textured quads. Appends to buffers it owns and reuses, so steady
// frames do not allocate. Makes no graphics calls.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace platform {

struct MeshPoint {
    float x, y;
};

// Position in output pixels (top-left origin), straight (not premultiplied) colour, texel
// coordinates in 0..1 (zero for untextured shapes).
struct MeshVertex {
    MeshPoint position;
    uint8_t r, g, b, a;
    MeshPoint uv;
};

class ShapeMesh {
public:
    void Clear();
    // Fills and rings; `scale` maps list pixels to output pixels. Returns false when nothing
    // was added (invisible or off screen).
    bool AddShape(const engine::DrawCommand& c, float scale, float screenW, float screenH);
    // A glyph quad sampling a page of the given texel size.
    bool AddGlyph(const engine::DrawCommand& c, float scale, int pageW, int pageH, float screenW, float screenH);

    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    int IndexCount() const { return static_cast<int>(_indices.size()); }

private:
    struct Frame;  // a command's placement: centre, rotation, colour
    void Outline(const engine::DrawCommand& c, float hw, float hh, float scale, std::vector<MeshPoint>& out) const;
    static void Ellipse(float rx, float ry, std::vector<MeshPoint>& out);
    // `points` offset along their outward normals by `distance` (negative: inwards).
    void Offset(const std::vector<MeshPoint>& points, float distance, std::vector<MeshPoint>& out);
    int Emit(const Frame& f, const std::vector<MeshPoint>& ring, float alpha);
    void Triangle(int a, int b, int c);
    void Quad(int a0, int b0, int b1, int a1);  // two triangles sharing the a0-b1 diagonal

    std::vector<MeshVertex> _vertices;
    std::vector<int> _indices;
    std::vector<MeshPoint> _outline, _hole, _ringA;  // scratch, kept for its capacity
};

}  // namespace platform
