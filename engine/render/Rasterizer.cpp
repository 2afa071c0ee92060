#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

struct Target {
    uint8_t* pixels;
    int width, height;
    uint8_t* Row(int y) const { return pixels + static_cast<size_t>(y) * static_cast<size_t>(width) * 4; }
};

// A colour ready for blending: straight 8-bit channels, 0..255 alpha, and the opaque pixel.
struct Paint {
    int r = 0, g = 0, b = 0, a = 0;
    uint8_t opaque[4] = {0, 0, 0, 255};
};

int ToByte(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

Paint MakePaint(const Color& c) {
    Paint p;
    p.r = ToByte(c.r);
    p.g = ToByte(c.g);
    p.b = ToByte(c.b);
    p.a = ToByte(c.a);
    p.opaque[0] = static_cast<uint8_t>(p.r);
    p.opaque[1] = static_cast<uint8_t>(p.g);
    p.opaque[2] = static_cast<uint8_t>(p.b);
    return p;
}

// x / 255 rounded, exact for 0..255*255.
inline int Div255(int x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Source over with `a` (0..255) of the paint's colour. The image stores straight alpha, so a
// translucent destination is composited in premultiplied terms and divided back out; nothing
// darkens towards black at soft edges.
inline void Blend(uint8_t* d, const Paint& p, int a) {
    if (a <= 0) return;
    if (a >= 255) {
        std::memcpy(d, p.opaque, 4);
        return;
    }
    const int da = d[3];
    if (da == 255) {
        const int ia = 255 - a;
        d[0] = static_cast<uint8_t>(Div255(p.r * a + d[0] * ia));
        d[1] = static_cast<uint8_t>(Div255(p.g * a + d[1] * ia));
        d[2] = static_cast<uint8_t>(Div255(p.b * a + d[2] * ia));
        return;
    }
    const float sa = a / 255.0f, dw = (da / 255.0f) * (1.0f - sa);
    const float oa = sa + dw;
    const float inv = oa > 0.0f ? 1.0f / oa : 0.0f;
    d[0] = static_cast<uint8_t>((p.r * sa + d[0] * dw) * inv + 0.5f);
    d[1] = static_cast<uint8_t>((p.g * sa + d[1] * dw) * inv + 0.5f);
    d[2] = static_cast<uint8_t>((p.b * sa + d[2] * dw) * inv + 0.5f);
    d[3] = static_cast<uint8_t>(oa * 255.0f + 0.5f);
}

void FillRun(uint8_t* d, int n, const Paint& p) {
    if (p.a >= 255) {
        for (int i = 0; i < n; ++i) std::memcpy(d + 4 * i, p.opaque, 4);
    } else {
        for (int i = 0; i < n; ++i) Blend(d + 4 * i, p, p.a);
    }
}

// Each shape answers, for a point in its own frame (origin at the centre, unrotated), a signed
// distance for coverage and a bound: a distance the true edge is certainly no closer than, with
// the same sign. Where the two are equal (exact distances) the bound is the distance itself.
struct Sample {
    float bound, distance;
};

struct RoundedRectShape {
    float hw, hh, r;
    Sample operator()(float x, float y) const {
        const float qx = std::fabs(x) - (hw - r), qy = std::fabs(y) - (hh - r);
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
        return {d, d};
    }
};

struct DiamondShape {
    float a, b, invLen;  // half diagonals, 1 / their hypotenuse
    Sample operator()(float x, float y) const {
        // Distance to the nearer edge line: exact inside, slightly short outside near the tips.
        const float d = (std::fabs(x) * b + std::fabs(y) * a - a * b) * invLen;
        return {d, d};
    }
};

// Signed distance to an ellipse with semi-axes (a, b): exact for circles, a first-order estimate
// otherwise, with the bound taken from the circle the ellipse scales to.
inline Sample EllipseSample(float x, float y, float a, float b) {
    if (std::fabs(a - b) < 1e-3f) {
        const float d = std::sqrt(x * x + y * y) - a;
        return {d, d};
    }
    const float nx = x / a, ny = y / b;
    const float k0 = std::sqrt(nx * nx + ny * ny);
    const float mx = nx / a, my = ny / b;
    const float k1 = std::sqrt(mx * mx + my * my);
    const float d = k1 > 1e-12f ? k0 * (k0 - 1.0f) / k1 : -std::min(a, b);
    return {(k0 - 1.0f) * std::min(a, b), d};
}

struct EllipseShape {
    float a, b;
    Sample operator()(float x, float y) const { return EllipseSample(x, y, a, b); }
};

struct RingShape {
    float a, b, ia, ib;  // outer and inner semi-axes
    Sample operator()(float x, float y) const {
        const Sample outer = EllipseSample(x, y, a, b);
        const Sample inner = EllipseSample(x, y, ia, ib);
        return {std::max(outer.bound, -inner.bound), std::max(outer.distance, -inner.distance)};
    }
};

// Pixel bounds of a rotated box, grown by a pixel for the soft edge and clipped to the target.
struct Bounds {
    int x0, y0, x1, y1;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

Bounds BoundsOf(const DrawCommand& cmd, float c, float s, const Target& t) {
    const float hw = cmd.width * 0.5f, hh = cmd.height * 0.5f;
    const float ex = std::fabs(c) * hw + std::fabs(s) * hh + 1.0f;
    const float ey = std::fabs(s) * hw + std::fabs(c) * hh + 1.0f;
    const auto lo = [](float v, int limit) {
        return static_cast<int>(std::clamp(std::floor(v), 0.0f, static_cast<float>(limit)));
    };
    const auto hi = [](float v, int limit) {
        return static_cast<int>(std::clamp(std::ceil(v), 0.0f, static_cast<float>(limit)));
    };
    return {lo(cmd.cx - ex, t.width), lo(cmd.cy - ey, t.height), hi(cmd.cx + ex, t.width),
            hi(cmd.cy + ey, t.height)};
}

// Walks each row of the bounds by distance: a pixel known to be outside by d lets the walk skip
// the next d pixels, one known inside fills as many; only the edge band is shaded pixel by pixel.
template <class Shape>
void DrawShape(const Target& t, const DrawCommand& cmd, const Shape& shape, float c, float s) {
    const Bounds bb = BoundsOf(cmd, c, s, t);
    if (bb.Empty()) return;
    const Paint paint = MakePaint(cmd.color);
    if (paint.a == 0) return;
    const float fa = static_cast<float>(paint.a);
    for (int y = bb.y0; y < bb.y1; ++y) {
        uint8_t* const row = t.Row(y);
        const float dy = y + 0.5f - cmd.cy;
        const float dx0 = bb.x0 + 0.5f - cmd.cx;
        const float lx0 = dx0 * c + dy * s, ly0 = -dx0 * s + dy * c;
        for (int x = bb.x0; x < bb.x1;) {
            const float i = static_cast<float>(x - bb.x0);
            const Sample sm = shape(lx0 + c * i, ly0 - s * i);
            const float room = static_cast<float>(bb.x1 - x);
            if (sm.bound >= 0.5f) {
                x += static_cast<int>(std::min(sm.bound - 0.5f, room)) + 1;
            } else if (sm.bound <= -0.5f) {
                const int n = static_cast<int>(std::min(-sm.bound - 0.5f, room - 1.0f)) + 1;
                FillRun(row + 4 * x, n, paint);
                x += n;
            } else {
                const float coverage = std::clamp(0.5f - sm.distance, 0.0f, 1.0f);
                Blend(row + 4 * x, paint, static_cast<int>(coverage * fa + 0.5f));
                ++x;
            }
        }
    }
}

// Range of i (pixel steps along a row) where |base + step * i| <= half; false when empty.
bool SlabRange(float base, float step, float half, float& lo, float& hi) {
    if (std::fabs(step) < 1e-6f) return std::fabs(base) <= half;
    float a = (-half - base) / step, b = (half - base) / step;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
    return lo <= hi;
}

void DrawGlyph(const Target& t, const DrawCommand& cmd, const AlphaPage& page, float c, float s) {
    if (cmd.u1 <= cmd.u0 || cmd.v1 <= cmd.v0 || cmd.u1 > page.width || cmd.v1 > page.height ||
        page.texels.size() < static_cast<size_t>(page.width) * static_cast<size_t>(page.height)) {
        return;
    }
    const Bounds bb = BoundsOf(cmd, c, s, t);
    if (bb.Empty()) return;
    const Paint paint = MakePaint(cmd.color);
    if (paint.a == 0) return;

    const float hw = cmd.width * 0.5f, hh = cmd.height * 0.5f;
    const float su = (cmd.u1 - cmd.u0) / cmd.width, sv = (cmd.v1 - cmd.v0) / cmd.height;
    const int uMin = cmd.u0, uMax = cmd.u1 - 1, vMin = cmd.v0, vMax = cmd.v1 - 1;
    const uint8_t* const tex = page.texels.data();
    const int stride = page.width;
    const float scale = paint.a / 255.0f;  // texel coverage 0..255 to blend alpha 0..255

    for (int y = bb.y0; y < bb.y1; ++y) {
        const float dy = y + 0.5f - cmd.cy;
        const float dx0 = bb.x0 + 0.5f - cmd.cx;
        const float lx0 = dx0 * c + dy * s, ly0 = -dx0 * s + dy * c;
        float lo = 0.0f, hi = static_cast<float>(bb.x1 - bb.x0 - 1);
        if (!SlabRange(lx0, c, hw, lo, hi) || !SlabRange(ly0, -s, hh, lo, hi)) continue;
        const int i0 = static_cast<int>(std::ceil(lo)), i1 = static_cast<int>(std::floor(hi));
        uint8_t* const row = t.Row(y);
        // Texel coordinates of the pixel centre, minus half a texel for the bilinear taps.
        float u = cmd.u0 + (lx0 + c * i0 + hw) * su - 0.5f;
        float v = cmd.v0 + (ly0 - s * i0 + hh) * sv - 0.5f;
        const float du = c * su, dv = -s * sv;
        for (int i = i0; i <= i1; ++i, u += du, v += dv) {
            const float fu = std::floor(u), fv = std::floor(v);
            const int iu = static_cast<int>(fu), iv = static_cast<int>(fv);
            const int ua = std::clamp(iu, uMin, uMax), ub = std::clamp(iu + 1, uMin, uMax);
            const int va = std::clamp(iv, vMin, vMax), vb = std::clamp(iv + 1, vMin, vMax);
            const uint8_t* const r0 = tex + va * stride;
            const uint8_t* const r1 = tex + vb * stride;
            const int t00 = r0[ua], t10 = r0[ub], t01 = r1[ua], t11 = r1[ub];
            if ((t00 | t10 | t01 | t11) == 0) continue;
            const float wu = u - fu, wv = v - fv;
            const float top = t00 + (t10 - t00) * wu;
            const float bottom = t01 + (t11 - t01) * wu;
            const float coverage = top + (bottom - top) * wv;  // 0..255
            Blend(row + 4 * (bb.x0 + i), paint, static_cast<int>(coverage * scale + 0.5f));
        }
    }
}

bool Finite(const DrawCommand& cmd) {
    return std::isfinite(cmd.cx) && std::isfinite(cmd.cy) && std::isfinite(cmd.width) &&
           std::isfinite(cmd.height) && std::isfinite(cmd.rotation) && std::isfinite(cmd.param);
}

void DrawCommandTo(const Target& t, const DrawCommand& cmd, const std::vector<AlphaPage>* pages) {
    if (!Finite(cmd) || cmd.width <= 0.0f || cmd.height <= 0.0f) return;
    const float c = std::cos(cmd.rotation), s = std::sin(cmd.rotation);
    const float hw = cmd.width * 0.5f, hh = cmd.height * 0.5f;
    switch (cmd.kind) {
        case ShapeKind::RoundedRect: {
            const float r = std::clamp(cmd.param, 0.0f, std::min(hw, hh));
            DrawShape(t, cmd, RoundedRectShape{hw, hh, r}, c, s);
            break;
        }
        case ShapeKind::Circle:
            DrawShape(t, cmd, EllipseShape{hw, hh}, c, s);
            break;
        case ShapeKind::Diamond:
            DrawShape(t, cmd, DiamondShape{hw, hh, 1.0f / std::sqrt(hw * hw + hh * hh)}, c, s);
            break;
        case ShapeKind::Ring: {
            const float thickness = std::max(cmd.param, 0.0f);
            if (thickness <= 0.0f) break;
            if (thickness >= std::min(hw, hh)) {
                DrawShape(t, cmd, EllipseShape{hw, hh}, c, s);
            } else {
                DrawShape(t, cmd, RingShape{hw, hh, hw - thickness, hh - thickness}, c, s);
            }
            break;
        }
        case ShapeKind::Glyph:
            if (pages != nullptr && cmd.page < pages->size()) {
                DrawGlyph(t, cmd, (*pages)[cmd.page], c, s);
            }
            break;
    }
}

}  // namespace

void Rasterizer::Draw(const DrawList& list, Image& image) const {
    if (list.screenWidth > 0 && list.screenHeight > 0) {
        image.width = list.screenWidth;
        image.height = list.screenHeight;
    }
    image.width = std::max(image.width, 0);
    image.height = std::max(image.height, 0);
    image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    if (image.rgba.empty()) return;

    const Color& bg = list.background;
    const uint8_t clear[4] = {static_cast<uint8_t>(ToByte(bg.r)), static_cast<uint8_t>(ToByte(bg.g)),
                              static_cast<uint8_t>(ToByte(bg.b)), static_cast<uint8_t>(ToByte(bg.a))};
    uint8_t* const px = image.rgba.data();
    const size_t count = image.rgba.size() / 4;
    for (size_t i = 0; i < count; ++i) std::memcpy(px + 4 * i, clear, 4);

    const Target target{px, image.width, image.height};
    for (const DrawCommand& cmd : list.Commands()) DrawCommandTo(target, cmd, list.pages);
}

}  // namespace engine
