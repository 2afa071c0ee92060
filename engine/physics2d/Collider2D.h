// 2D colliders for point queries: a box or a circle on an object, following its position,
// rotation and lossy scale. Only enabled colliders on active objects take part. No contacts,
// no rigid bodies, no triggers: the game only asks "what is under this point".
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    // Whether the world point lies inside (edges included). Ignores the enabled flag.
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
    // Creation order, the order queries report in.
    uint64_t Serial() const { return _serial; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The world point in the object's local frame (rotation and scale undone), less the offset.
    Vector2 ToLocal(Vector2 worldPoint) const;

private:
    Vector2 _offset;
    uint64_t _serial;
    const Engine* _registeredIn = nullptr;
};

}  // namespace engine
