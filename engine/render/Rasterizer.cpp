#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

namespace engine {

namespace {

#if defined(__GNUC__) || defined(__clang__)
#define WG_ALWAYS_INLINE inline __attribute__((always_inline))
#else
#define WG_ALWAYS_INLINE inline
#endif

// The image and the band of rows [y0, y1) this pass may write.
struct Target {
    uint8_t* pixels;
    int width, height;
    int y0, y1;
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
WG_ALWAYS_INLINE int Div255(int x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Source over with `a` (0..255) of the paint's colour. The image stores straight alpha, so a
// translucent destination is composited in premultiplied terms and divided back out; nothing
// darkens towards black at soft edges.
WG_ALWAYS_INLINE void Blend(uint8_t* d, const Paint p, int a) {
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

// Writes one pixel value n times, four pixels a store: filling is most of a frame's memory traffic.
void FillPixels(uint8_t* d, size_t n, const uint8_t pixel[4]) {
    uint8_t four[16];
    for (int i = 0; i < 4; ++i) std::memcpy(four + 4 * i, pixel, 4);
    size_t i = 0;
    for (; i + 4 <= n; i += 4) std::memcpy(d + 4 * i, four, 16);
    for (; i < n; ++i) std::memcpy(d + 4 * i, four, 4);
}

// The paint is copied into locals so the compiler knows the pixel stores cannot change it.
void FillRun(uint8_t* d, int n, const Paint paint) {
    if (n <= 0) return;
    if (paint.a >= 255) {
        FillPixels(d, static_cast<size_t>(n), paint.opaque);
        return;
    }
    const int a = paint.a, ia = 255 - a;
    const int r = paint.r * a, g = paint.g * a, b = paint.b * a;
    for (int i = 0; i < n; ++i) {
        uint8_t* const px = d + 4 * i;
        if (px[3] == 255) {
            px[0] = static_cast<uint8_t>(Div255(r + px[0] * ia));
            px[1] = static_cast<uint8_t>(Div255(g + px[1] * ia));
            px[2] = static_cast<uint8_t>(Div255(b + px[2] * ia));
        } else {
            Blend(px, paint, a);
        }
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
WG_ALWAYS_INLINE Sample EllipseSample(float x, float y, float a, float b) {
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

// Pixel bounds of a rotated box, grown by a pixel for the soft edge and clipped to the image.
struct Bounds {
    int x0, y0, x1, y1;
};

Bounds BoundsOf(const DrawCommand& cmd, float c, float s, int width, int height) {
    const float hw = cmd.width * 0.5f, hh = cmd.height * 0.5f;
    const float ex = std::fabs(c) * hw + std::fabs(s) * hh + 1.0f;
    const float ey = std::fabs(s) * hw + std::fabs(c) * hh + 1.0f;
    const auto lo = [](float v, int limit) {
        return static_cast<int>(std::clamp(std::floor(v), 0.0f, static_cast<float>(limit)));
    };
    const auto hi = [](float v, int limit) {
        return static_cast<int>(std::clamp(std::ceil(v), 0.0f, static_cast<float>(limit)));
    };
    return {lo(cmd.cx - ex, width), lo(cmd.cy - ey, height), hi(cmd.cx + ex, width),
            hi(cmd.cy + ey, height)};
}

// What one pass draws: a command, its rotation and its bounds clipped to the pass's band.
struct Job {
    const DrawCommand& cmd;
    float c, s;
    int x0, y0, x1, y1;
};

// Walks each row of the bounds by distance: a pixel known to be outside by d lets the walk skip
// the next d pixels, one known inside fills as many; only the edge band is shaded pixel by pixel.
// Convex shapes do better: once a walk from each end of the row meets a fully covered pixel,
// everything between the two is covered too.
template <bool CONVEX, class Shape>
void DrawShape(const Target& t, const Job& job, const Shape& shape) {
    const DrawCommand& cmd = job.cmd;
    const float c = job.c, s = job.s;
    const Paint paint = MakePaint(cmd.color);
    if (paint.a == 0) return;
    const float fa = static_cast<float>(paint.a);
    for (int y = job.y0; y < job.y1; ++y) {
        uint8_t* const row = t.Row(y);
        const float dy = y + 0.5f - cmd.cy;
        const float dx0 = job.x0 + 0.5f - cmd.cx;
        const float lx0 = dx0 * c + dy * s, ly0 = -dx0 * s + dy * c;
        const auto at = [&](int x) {
            const float i = static_cast<float>(x - job.x0);
            return shape(lx0 + c * i, ly0 - s * i);
        };
        const auto shade = [&](int x, const Sample& sm) {
            const float coverage = std::clamp(0.5f - sm.distance, 0.0f, 1.0f);
            Blend(row + 4 * x, paint, static_cast<int>(coverage * fa + 0.5f));
        };
        int x = job.x0;
        while (x < job.x1) {
            const Sample sm = at(x);
            const float room = static_cast<float>(job.x1 - x);
            if (sm.bound >= 0.5f) {
                x += static_cast<int>(std::min(sm.bound - 0.5f, room)) + 1;
            } else if (sm.bound <= -0.5f) {
                if (CONVEX) break;
                const int n = static_cast<int>(std::min(-sm.bound - 0.5f, room - 1.0f)) + 1;
                FillRun(row + 4 * x, n, paint);
                x += n;
            } else {
                shade(x, sm);
                ++x;
            }
        }
        if (!CONVEX || x >= job.x1) continue;
        // x is the first covered pixel; walk in from the right end to the last one.
        int right = job.x1 - 1;
        while (right > x) {
            const Sample sm = at(right);
            if (sm.bound >= 0.5f) {
                right -= static_cast<int>(std::min(sm.bound - 0.5f, static_cast<float>(right - x))) + 1;
            } else if (sm.bound <= -0.5f) {
                break;
            } else {
                shade(right, sm);
                --right;
            }
        }
        FillRun(row + 4 * x, right - x + 1, paint);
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

// Texel positions step in 16.16 fixed point and the bilinear weights use 8 bits: exact enough
// for 8-bit coverage and far cheaper than floats.
constexpr int FRAC_BITS = 16;
constexpr float FIXED_ONE = static_cast<float>(1 << FRAC_BITS);

void DrawGlyph(const Target& t, const Job& job, const AlphaPage& page) {
    const DrawCommand& cmd = job.cmd;
    if (cmd.u1 <= cmd.u0 || cmd.v1 <= cmd.v0 || cmd.u1 > page.width || cmd.v1 > page.height ||
        page.texels.size() < static_cast<size_t>(page.width) * static_cast<size_t>(page.height)) {
        return;
    }
    const Paint paint = MakePaint(cmd.color);
    if (paint.a == 0) return;
    const float c = job.c, s = job.s;
    const float hw = cmd.width * 0.5f, hh = cmd.height * 0.5f;
    const float su = (cmd.u1 - cmd.u0) / cmd.width, sv = (cmd.v1 - cmd.v0) / cmd.height;
    const int uMin = cmd.u0, uMax = cmd.u1 - 1, vMin = cmd.v0, vMax = cmd.v1 - 1;
    const uint8_t* const tex = page.texels.data();
    const int stride = page.width;
    const int alpha = paint.a;

    for (int y = job.y0; y < job.y1; ++y) {
        const float dy = y + 0.5f - cmd.cy;
        const float dx0 = job.x0 + 0.5f - cmd.cx;
        const float lx0 = dx0 * c + dy * s, ly0 = -dx0 * s + dy * c;
        float lo = 0.0f, hi = static_cast<float>(job.x1 - job.x0 - 1);
        if (!SlabRange(lx0, c, hw, lo, hi) || !SlabRange(ly0, -s, hh, lo, hi)) continue;
        const int i0 = static_cast<int>(std::ceil(lo)), i1 = static_cast<int>(std::floor(hi));
        uint8_t* const row = t.Row(y) + 4 * job.x0;
        // Texel coordinates of the pixel centre, less half a texel for the taps, in 16.16 fixed
        // point. The +FIXED_ONE keeps them positive so shifts floor.
        const float u = cmd.u0 + (lx0 + c * i0 + hw) * su - 0.5f + 1.0f;
        const float v = cmd.v0 + (ly0 - s * i0 + hh) * sv - 0.5f + 1.0f;
        int32_t fu = static_cast<int32_t>(u * FIXED_ONE), fv = static_cast<int32_t>(v * FIXED_ONE);
        const int32_t du = static_cast<int32_t>(c * su * FIXED_ONE);
        const int32_t dv = static_cast<int32_t>(-s * sv * FIXED_ONE);
        if (dv == 0) {
            // Upright glyphs: both texel rows and their weight hold for the whole pixel row.
            const int iv = (fv >> FRAC_BITS) - 1;
            const uint8_t* const r0 = tex + std::clamp(iv, vMin, vMax) * stride;
            const uint8_t* const r1 = tex + std::clamp(iv + 1, vMin, vMax) * stride;
            const int wv = (fv >> (FRAC_BITS - 8)) & 0xFF;
            for (int i = i0; i <= i1; ++i, fu += du) {
                const int iu = (fu >> FRAC_BITS) - 1;
                const int ua = std::clamp(iu, uMin, uMax), ub = std::clamp(iu + 1, uMin, uMax);
                const int t00 = r0[ua], t10 = r0[ub], t01 = r1[ua], t11 = r1[ub];
                if ((t00 | t10 | t01 | t11) == 0) continue;
                const int wu = (fu >> (FRAC_BITS - 8)) & 0xFF;
                const int top = t00 * 256 + (t10 - t00) * wu;
                const int bottom = t01 * 256 + (t11 - t01) * wu;
                const int coverage = (top * 256 + (bottom - top) * wv + 32768) >> 16;  // 0..255
                Blend(row + 4 * i, paint, Div255(coverage * alpha));
            }
            continue;
        }
        for (int i = i0; i <= i1; ++i, fu += du, fv += dv) {
            const int iu = (fu >> FRAC_BITS) - 1, iv = (fv >> FRAC_BITS) - 1;
            const int ua = std::clamp(iu, uMin, uMax), ub = std::clamp(iu + 1, uMin, uMax);
            const uint8_t* const r0 = tex + std::clamp(iv, vMin, vMax) * stride;
            const uint8_t* const r1 = tex + std::clamp(iv + 1, vMin, vMax) * stride;
            const int t00 = r0[ua], t10 = r0[ub], t01 = r1[ua], t11 = r1[ub];
            if ((t00 | t10 | t01 | t11) == 0) continue;
            const int wu = (fu >> (FRAC_BITS - 8)) & 0xFF, wv = (fv >> (FRAC_BITS - 8)) & 0xFF;
            const int top = t00 * 256 + (t10 - t00) * wu;
            const int bottom = t01 * 256 + (t11 - t01) * wu;
            const int coverage = (top * 256 + (bottom - top) * wv + 32768) >> 16;
            Blend(row + 4 * i, paint, Div255(coverage * alpha));
        }
    }
}

bool Drawable(const DrawCommand& cmd) {
    return std::isfinite(cmd.cx) && std::isfinite(cmd.cy) && std::isfinite(cmd.width) &&
           std::isfinite(cmd.height) && std::isfinite(cmd.rotation) && std::isfinite(cmd.param) &&
           cmd.width > 0.0f && cmd.height > 0.0f;
}

void DrawJob(const Target& t, const Job& job, const std::vector<AlphaPage>* pages) {
    const DrawCommand& cmd = job.cmd;
    const float hw = cmd.width * 0.5f, hh = cmd.height * 0.5f;
    switch (cmd.kind) {
        case ShapeKind::RoundedRect: {
            const float r = std::clamp(cmd.param, 0.0f, std::min(hw, hh));
            DrawShape<true>(t, job, RoundedRectShape{hw, hh, r});
            break;
        }
        case ShapeKind::Circle:
            DrawShape<true>(t, job, EllipseShape{hw, hh});
            break;
        case ShapeKind::Diamond:
            DrawShape<true>(t, job, DiamondShape{hw, hh, 1.0f / std::sqrt(hw * hw + hh * hh)});
            break;
        case ShapeKind::Ring: {
            const float thickness = std::max(cmd.param, 0.0f);
            if (thickness <= 0.0f) break;
            if (thickness >= std::min(hw, hh)) {
                DrawShape<true>(t, job, EllipseShape{hw, hh});
            } else {
                DrawShape<false>(t, job, RingShape{hw, hh, hw - thickness, hh - thickness});
            }
            break;
        }
        case ShapeKind::Glyph:
            if (pages != nullptr && cmd.page < pages->size()) DrawGlyph(t, job, (*pages)[cmd.page]);
            break;
    }
}

constexpr int BAND_ROWS = 32;           // rows a thread takes at a time
constexpr size_t MIN_PARALLEL_PIXELS = 256 * 256;

int DefaultThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 1;  // no threads in a plain WebAssembly build
#else
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(cores), 1, Rasterizer::MAX_THREADS);
#endif
}

}  // namespace

// Workers sleep until a frame is handed out, take bands of rows from a shared counter until none
// are left, and report back; the calling thread takes bands too.
struct Rasterizer::Pool {
    std::vector<std::thread> workers;
    std::mutex mutex;
    std::condition_variable wake, finished;
    uint64_t generation = 0;
    int busy = 0;
    bool quit = false;
    // The frame being drawn.
    const Rasterizer* owner = nullptr;
    const DrawList* list = nullptr;
    Image* image = nullptr;
    int bands = 0;
    std::atomic<int> nextBand{0};

    void TakeBands() {
        for (int b = nextBand.fetch_add(1); b < bands; b = nextBand.fetch_add(1)) {
            const int y0 = b * BAND_ROWS;
            owner->DrawBand(*list, *image, y0, std::min(y0 + BAND_ROWS, image->height));
        }
    }

    void Work() {
        uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [&] { return quit || generation != seen; });
                if (quit) return;
                seen = generation;
            }
            TakeBands();
            std::lock_guard<std::mutex> lock(mutex);
            if (--busy == 0) finished.notify_one();
        }
    }
};

Rasterizer::Rasterizer(int threads)
    : _threads(threads <= 0 ? DefaultThreads() : std::min(threads, MAX_THREADS)) {}

Rasterizer::~Rasterizer() {
    if (!_pool) return;
    {
        std::lock_guard<std::mutex> lock(_pool->mutex);
        _pool->quit = true;
    }
    _pool->wake.notify_all();
    for (std::thread& w : _pool->workers) w.join();
}

void Rasterizer::DrawBand(const DrawList& list, Image& image, int y0, int y1) const {
    const Color& bg = list.background;
    const uint8_t clear[4] = {static_cast<uint8_t>(ToByte(bg.r)), static_cast<uint8_t>(ToByte(bg.g)),
                              static_cast<uint8_t>(ToByte(bg.b)), static_cast<uint8_t>(ToByte(bg.a))};
    const Target t{image.rgba.data(), image.width, image.height, y0, y1};
    uint8_t* const first = t.Row(y0);
    FillPixels(first, static_cast<size_t>(y1 - y0) * static_cast<size_t>(image.width), clear);

    for (const Prepared& p : _prepared) {
        if (p.y1 <= y0 || p.y0 >= y1) continue;
        const Job job{*p.cmd, p.c, p.s, p.x0, std::max(p.y0, y0), p.x1, std::min(p.y1, y1)};
        DrawJob(t, job, list.pages);
    }
}

void Rasterizer::Draw(const DrawList& list, Image& image) {
    if (list.screenWidth > 0 && list.screenHeight > 0) {
        image.width = list.screenWidth;
        image.height = list.screenHeight;
    }
    image.width = std::max(image.width, 0);
    image.height = std::max(image.height, 0);
    image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    if (image.rgba.empty()) return;

    _prepared.clear();
    for (const DrawCommand& cmd : list.Commands()) {
        if (!Drawable(cmd)) continue;
        const float c = std::cos(cmd.rotation), s = std::sin(cmd.rotation);
        const Bounds b = BoundsOf(cmd, c, s, image.width, image.height);
        if (b.x0 >= b.x1 || b.y0 >= b.y1) continue;
        _prepared.push_back({&cmd, c, s, b.x0, b.y0, b.x1, b.y1});
    }

    const size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    if (_threads <= 1 || pixels < MIN_PARALLEL_PIXELS) {
        DrawBand(list, image, 0, image.height);
        return;
    }
    if (!_pool) {
        _pool = std::make_unique<Pool>();
        try {
            for (int i = 1; i < _threads; ++i) _pool->workers.emplace_back([p = _pool.get()] { p->Work(); });
        } catch (const std::system_error&) {
            // No more threads to be had: draw with the ones that started.
        }
    }
    Pool& pool = *_pool;
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        pool.owner = this;
        pool.list = &list;
        pool.image = &image;
        pool.bands = (image.height + BAND_ROWS - 1) / BAND_ROWS;
        pool.nextBand.store(0);
        pool.busy = static_cast<int>(pool.workers.size());
        ++pool.generation;
    }
    pool.wake.notify_all();
    pool.TakeBands();
    std::unique_lock<std::mutex> lock(pool.mutex);
    pool.finished.wait(lock, [&] { return pool.busy == 0; });
}

}  // namespace engine
