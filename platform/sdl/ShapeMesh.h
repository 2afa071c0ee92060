// Turns draw commands into triangles for SDL_RenderGeometry: convex shapes get a 1-px fringe
// whose vertex alpha falls to zero (cheap anti-aliasing); glyphs become textured quads.
// Appends to buffers it owns and reuses, so steady frames do not allocate. Makes no SDL calls.
#pragma once

#include <SDL_render.h>

#include <vector>

#include "engine/render/DrawList.h"

namespace platform {

class ShapeMesh {
public:
    void Clear();
    // Fills and rings; `scale` maps list pixels to output pixels. Returns false when nothing
    // was added (invisible or off screen).
    bool AddShape(const engine::DrawCommand& c, float scale, float screenW, float screenH);
    // A glyph quad sampling a page of the given texel size.
    bool AddGlyph(const engine::DrawCommand& c, float scale, int pageW, int pageH, float screenW, float screenH);

    const std::vector<SDL_Vertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    int IndexCount() const { return static_cast<int>(_indices.size()); }

private:
    struct Frame;  // a command's placement: centre, rotation, colour
    void Outline(const engine::DrawCommand& c, float hw, float hh, float scale, std::vector<SDL_FPoint>& out) const;
    static void Ellipse(float rx, float ry, std::vector<SDL_FPoint>& out);
    // `points` offset along their outward normals by `distance` (negative: inwards).
    void Offset(const std::vector<SDL_FPoint>& points, float distance, std::vector<SDL_FPoint>& out);
    int Emit(const Frame& f, const std::vector<SDL_FPoint>& ring, float alpha);
    void Quad(int a0, int b0, int b1, int a1);  // two triangles sharing the a0-b1 diagonal

    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<SDL_FPoint> _outline, _hole, _ringA;  // scratch, kept for its capacity
};

}  // namespace platform
