// Small value types shared by every module: vectors, a rotation, a colour, a rectangle.
// Plain data with inline operators; no SIMD, no expression templates.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float PI = 3.14159265358979323846f;
constexpr float DEG2RAD = PI / 180.0f;
constexpr float RAD2DEG = 180.0f / PI;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison of floats, with no tolerance; values that went through arithmetic may
    // differ in the last bits.
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    Vector2 Normalized() const {
        const float m = Magnitude();
        // Too short a vector has no reliable direction and gives zero, so the result has length 1
        // or 0 and callers need not guard against a division by zero.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // Unsigned angle in degrees, 0 to 180: the game compares sizes of turns, never their sense.
    static float Angle(Vector2 a, Vector2 b) {
        // The product of both lengths from a single square root. For (1, 0) and (0, 2) it is 2,
        // the dot product is 0, and acos(0) gives 90 degrees. A zero vector gives 0.
        const float d = std::sqrt((a.x * a.x + a.y * a.y) * (b.x * b.x + b.y * b.y));
        if (d < 1e-15f) return 0.0f;
        // Rounding can push the ratio just past 1 for parallel vectors, where acos would return
        // NaN; hence the clamp.
        return std::acos(std::clamp(Dot(a, b) / d, -1.0f, 1.0f)) * RAD2DEG;
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Values of t outside 0 to 1 stop at an end instead of running past it.
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
};

struct Vector2Int {
    int x = 0, y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Implicit on purpose of use: a Vector2 can be passed where a Vector3 is expected, landing at
    // z = 0. XY() goes back and drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 XY() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const {
        const float m = Magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
};

// A rotation as a unit quaternion; the default value is the identity, which turns nothing.
// Rotating a vector relies on unit length, since any other length also scales the result by its
// square.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quaternion&) const = default;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        const Vector3 a = axis.Normalized();
        // Half the angle, because q v q* applies the quaternion twice. For 90 degrees about z, h
        // is 45 degrees and the result is about (0, 0, 0.707, 0.707). The axis may have any length
        // above 1e-5; a shorter one normalizes to zero and gives no usable rotation.
        const float h = degrees * DEG2RAD * 0.5f;
        const float s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // Z-Y-X order: z first, then x, then y, the order the authored angles were chosen in.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    // Order matters: (a * b) * v turns v by b first and then by a, which is why Euler lists its
    // factors from last to first.
    constexpr Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vector3 operator*(Vector3 v) const {
        // v' = q v q*, expanded.
        const Vector3 u{x, y, z};
        const float s = w;
        const float uv = u.x * v.x + u.y * v.y + u.z * v.z;
        const float uu = u.x * u.x + u.y * u.y + u.z * u.z;
        const Vector3 cross{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        // For 90 degrees about z and v = (1, 0, 0): uv is 0, s * s - uu is 0, and the cross
        // product (0, 0.707, 0) times 1.414 gives (0, 1, 0).
        return u * (2.0f * uv) + v * (s * s - uu) + cross * (2.0f * s);
    }
    // Rotation about z in degrees, for 2D use.
    float ZAngle() const {
        // For a pure z rotation these are the sine and cosine of the full angle. The result lies
        // within -180 to 180, so a turn of 270 degrees reads back as -90.
        const float siny = 2.0f * (w * z + x * y);
        const float cosy = 1.0f - 2.0f * (y * y + z * z);
        return std::atan2(siny, cosy) * RAD2DEG;
    }
    static Quaternion Normalize(Quaternion q) {
        const float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        // Too short to hold a direction, so it falls back to no rotation instead of dividing by
        // almost zero.
        if (m < 1e-12f) return Identity();
        return {q.x / m, q.y / m, q.z / m, q.w / m};
    }
    // Normalized linear interpolation, parameter clamped to 0..1, shorter way round.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        // q and -q are the same rotation; a negative dot product means b is on the far side, so
        // its sign is flipped. At t = 1 the result may therefore be -b, which turns alike but is
        // not equal under ==.
        const float sb = dot < 0 ? -1.0f : 1.0f;
        return Normalize({a.x + (b.x * sb - a.x) * t, a.y + (b.y * sb - a.y) * t,
                          a.z + (b.z * sb - a.z) * t, a.w + (b.w * sb - a.w) * t});
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    // "#RRGGBB" or "#RRGGBBAA"; returns false on anything else.
    static bool FromHex(const char* text, Color& out);
    static Color Lerp(Color a, Color b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        // Only t is clamped, not the channels; alpha blends like the others, with no
        // premultiplying.
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vector2 p) const {
        // All four edges count as inside, so a point on the border between two touching rectangles
        // is in both. A negative width or height contains nothing.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

namespace mathf {
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returns the target itself once within reach, so repeated steps land exactly and never swing
    // past: from 0 to 10 by 3 goes 3, 6, 9, 10. maxDelta is expected not to be negative.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? 1.0f : -1.0f) * maxDelta;
}
inline float Repeat(float t, float length) {
    // Rounding down makes negative input wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The
    // clamp catches rounding at the ends, so length itself can come back. length must be above
    // zero.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
}  // namespace mathf

}  // namespace engine
