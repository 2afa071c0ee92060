// A digest of a scene's objects for comparing two runs frame by frame: every object's name,
// active flag and world placement, bit for bit.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/GameObject.h"

namespace wgtest {

inline constexpr uint64_t DIGEST_START = 1469598103934665603ull;

inline uint64_t Mix(uint64_t h, const void* data, size_t n) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}

inline uint64_t HashTree(uint64_t h, const engine::GameObject& g) {
    h = Mix(h, g.Name().data(), g.Name().size());
    const bool active = g.ActiveSelf();
    h = Mix(h, &active, sizeof active);
    const engine::Transform& t = g.GetTransform();
    const engine::Vector3 p = t.Position(), s = t.LossyScale();
    const engine::Quaternion r = t.Rotation();
    const float values[] = {p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z};
    h = Mix(h, values, sizeof values);
    for (const auto& child : g.Children()) h = HashTree(h, *child);
    return h;
}

}  // namespace wgtest
