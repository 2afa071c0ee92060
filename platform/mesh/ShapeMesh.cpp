#include "platform/mesh/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace platform {

using engine::DrawCommand;
using engine::ShapeKind;

namespace {

constexpr float HALF_PI = engine::PI * 0.5f;
// Largest gap allowed between a curve and its chords, in pixels: below what the fringe hides.
constexpr float CHORD_ERROR = 0.2f;
constexpr float FRINGE = 0.5f;  // each side of the true edge

// Angle per segment so a chord strays at most CHORD_ERROR from a circle of this radius.
float SegmentAngle(float radius) {
    if (radius <= CHORD_ERROR) return HALF_PI;
    return 2.0f * std::acos(1.0f - CHORD_ERROR / radius);
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

platform::MeshVertex Vertex(float x, float y, const engine::Color& c, float alpha, float u = 0, float v = 0) {
    return {{x, y}, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * alpha), {u, v}};
}

// Outward unit normal of the edge a→b of a convex polygon around the origin.
MeshPoint EdgeNormal(MeshPoint a, MeshPoint b) {
    float nx = b.y - a.y, ny = a.x - b.x;
    const float len = std::sqrt(nx * nx + ny * ny);
    if (len < 1e-6f) return {0, 0};
    nx /= len;
    ny /= len;
    if (nx * (a.x + b.x) + ny * (a.y + b.y) < 0) { nx = -nx; ny = -ny; }
    return {nx, ny};
}

bool OffScreen(float cx, float cy, float hw, float hh, float w, float h) {
    const float r = std::sqrt(hw * hw + hh * hh) + 1.0f;
    return cx + r < 0 || cy + r < 0 || cx - r > w || cy - r > h;
}

}  // namespace

struct ShapeMesh::Frame {
    float cx, cy, cosR, sinR;
    engine::Color color;
};

void ShapeMesh::Clear() {
    _vertices.clear();
    _indices.clear();
}

void ShapeMesh::Ellipse(float rx, float ry, std::vector<MeshPoint>& out) {
    out.clear();
    const int segments = std::clamp(static_cast<int>(std::ceil(2.0f * engine::PI / SegmentAngle(std::max(rx, ry)))), 8, 128);
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * engine::PI * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({rx * std::cos(a), ry * std::sin(a)});
    }
}

void ShapeMesh::Outline(const DrawCommand& c, float hw, float hh, float scale, std::vector<MeshPoint>& out) const {
    out.clear();
    switch (c.kind) {
    case ShapeKind::Diamond:
        out = {{0, -hh}, {hw, 0}, {0, hh}, {-hw, 0}};
        return;
    case ShapeKind::Circle:
    case ShapeKind::Ring:
        Ellipse(hw, hh, out);
        return;
    case ShapeKind::RoundedRect:
    case ShapeKind::Glyph:
        break;
    }
    const float r = std::min({c.param * scale, hw, hh});
    if (r < 0.5f) {
        out = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        return;
    }
    const int steps = std::clamp(static_cast<int>(std::ceil(HALF_PI / SegmentAngle(r))), 1, 32);
    // Corners clockwise on screen from the top right; each arc sweeps a quarter turn.
    const float sx[4] = {1, 1, -1, -1}, sy[4] = {-1, 1, 1, -1};
    for (int k = 0; k < 4; ++k) {
        const float ox = sx[k] * (hw - r), oy = sy[k] * (hh - r);
        for (int i = 0; i <= steps; ++i) {
            const float a = -HALF_PI + HALF_PI * (static_cast<float>(k) + static_cast<float>(i) / static_cast<float>(steps));
            const MeshPoint p{ox + r * std::cos(a), oy + r * std::sin(a)};
            // Pills and circles-as-rects make neighbouring arcs meet at one point: keep it once.
            if (!out.empty() && std::fabs(out.back().x - p.x) + std::fabs(out.back().y - p.y) < 1e-3f) continue;
            out.push_back(p);
        }
    }
    if (out.size() > 1 && std::fabs(out.back().x - out.front().x) + std::fabs(out.back().y - out.front().y) < 1e-3f) {
        out.pop_back();
    }
}

void ShapeMesh::Offset(const std::vector<MeshPoint>& points, float distance, std::vector<MeshPoint>& out) {
    const size_t n = points.size();
    out.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const MeshPoint p = points[i];
        const MeshPoint n1 = EdgeNormal(points[(i + n - 1) % n], p);
        const MeshPoint n2 = EdgeNormal(p, points[(i + 1) % n]);
        float mx = n1.x + n2.x, my = n1.y + n2.y;
        const float len = std::sqrt(mx * mx + my * my);
        if (len < 1e-6f) { out[i] = p; continue; }
        mx /= len;
        my /= len;
        // Mitre so the offset edges stay parallel to the originals; sharp tips are capped.
        const float k = distance / std::max(mx * n1.x + my * n1.y, 0.3f);
        out[i] = {p.x + mx * k, p.y + my * k};
    }
}

int ShapeMesh::Emit(const Frame& f, const std::vector<MeshPoint>& ring, float alpha) {
    const int first = VertexCount();
    for (const MeshPoint p : ring) {
        _vertices.push_back(Vertex(f.cx + p.x * f.cosR - p.y * f.sinR, f.cy + p.x * f.sinR + p.y * f.cosR, f.color, alpha));
    }
    return first;
}

void ShapeMesh::Triangle(int a, int b, int c) {
    // push_back, which the mesh uses anyway: a list insert costs the browser build its own code.
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

void ShapeMesh::Quad(int a0, int b0, int b1, int a1) {
    Triangle(a0, b0, b1);
    Triangle(a0, b1, a1);
}

bool ShapeMesh::AddShape(const DrawCommand& c, float scale, float screenW, float screenH) {
    const float hw = c.width * scale * 0.5f, hh = c.height * scale * 0.5f;
    if (!(hw > 0 && hh > 0) || !(c.color.a > 0)) return false;
    const Frame f{c.cx * scale, c.cy * scale, std::cos(c.rotation), std::sin(c.rotation), c.color};
    if (OffScreen(f.cx, f.cy, hw, hh, screenW, screenH)) return false;

    const float thickness = c.param * scale;
    if (c.kind == ShapeKind::Ring && thickness < std::min(hw, hh)) {
        if (!(thickness > 0)) return false;
        Outline(c, hw, hh, scale, _outline);
        const int n = static_cast<int>(_outline.size());
        // The hole uses the same angles so the two edges pair up vertex for vertex.
        _hole.resize(_outline.size());
        for (size_t i = 0; i < _outline.size(); ++i) {
            _hole[i] = {_outline[i].x * (hw - thickness) / hw, _outline[i].y * (hh - thickness) / hh};
        }
        const float half = std::min(FRINGE, thickness * 0.5f);
        const float band = std::min(1.0f, thickness);  // hairlines fade instead of vanishing
        Offset(_outline, FRINGE, _ringA);
        const int outerOut = Emit(f, _ringA, 0);
        Offset(_outline, -half, _ringA);
        const int outerIn = Emit(f, _ringA, band);
        Offset(_hole, half, _ringA);
        const int innerOut = Emit(f, _ringA, band);
        Offset(_hole, -FRINGE, _ringA);
        const int innerIn = Emit(f, _ringA, 0);
        // Segment by segment, so no two same-coloured triangles that merely touch come in a row
        // (SDL's software renderer would take such a pair for a rectangle).
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            Quad(innerOut + i, outerIn + i, outerIn + j, innerOut + j);
            Quad(outerIn + i, outerOut + i, outerOut + j, outerIn + j);
            Quad(innerIn + i, innerOut + i, innerOut + j, innerIn + j);
        }
        return true;
    }

    Outline(c, hw, hh, scale, _outline);
    const int n = static_cast<int>(_outline.size());
    const float inset = std::min(FRINGE, 0.5f * std::min(hw, hh));
    const int centre = VertexCount();
    _vertices.push_back(Vertex(f.cx, f.cy, c.color, 1));
    Offset(_outline, -inset, _ringA);
    const int inner = Emit(f, _ringA, 1);
    Offset(_outline, FRINGE, _ringA);
    const int outer = Emit(f, _ringA, 0);
    // Each fan triangle is followed by its fringe: SDL's software renderer takes two uniform
    // triangles sharing an edge for a rectangle, and a fan of them would be drawn wrong.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        Triangle(centre, inner + i, inner + j);
        Quad(inner + i, outer + i, outer + j, inner + j);
    }
    return true;
}

bool ShapeMesh::AddGlyph(const DrawCommand& c, float scale, int pageW, int pageH, float screenW, float screenH) {
    const float hw = c.width * scale * 0.5f, hh = c.height * scale * 0.5f;
    if (!(hw > 0 && hh > 0) || !(c.color.a > 0) || pageW <= 0 || pageH <= 0) return false;
    const float cx = c.cx * scale, cy = c.cy * scale;
    if (OffScreen(cx, cy, hw, hh, screenW, screenH)) return false;
    const float cosR = std::cos(c.rotation), sinR = std::sin(c.rotation);
    const float u0 = static_cast<float>(c.u0) / static_cast<float>(pageW), u1 = static_cast<float>(c.u1) / static_cast<float>(pageW);
    const float v0 = static_cast<float>(c.v0) / static_cast<float>(pageH), v1 = static_cast<float>(c.v1) / static_cast<float>(pageH);
    const float xs[4] = {-hw, hw, hw, -hw}, ys[4] = {-hh, -hh, hh, hh};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    const int first = VertexCount();
    for (int i = 0; i < 4; ++i) {
        _vertices.push_back(Vertex(cx + xs[i] * cosR - ys[i] * sinR, cy + xs[i] * sinR + ys[i] * cosR, c.color, 1, us[i], vs[i]));
    }
    Quad(first, first + 1, first + 2, first + 3);
    return true;
}

}  // namespace platform
