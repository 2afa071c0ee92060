// An animation: named tracks, each a curve driving one property of an object found by a path
// relative to the animating object ("" is that object itself, "a/b" a grandchild). Positions
// of interface objects move their anchored position; other objects move their local position.
// Does not blend clips or animate arbitrary fields.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

class GameObject;

enum class AnimatedProperty {
    PositionX,
    PositionY,
    Scale,       // local x and y scale together
    ScaleX,
    ScaleY,
    RotationZ,   // degrees
    Alpha,       // colour alpha of what the object draws (IColorAlphaTarget, SpriteRenderer)
    GroupAlpha,  // alpha of the object's group (IGroupAlphaTarget)
    Active,      // the object's active flag: on at 0.5 and above
};

struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Alpha;
    AnimationCurve curve;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name, bool loop = false) : _name(std::move(name)), _loop(loop) {}
    // A shared clip in recycled memory: scenes make their panels' clips each time they are built.
    static std::shared_ptr<AnimationClip> Make(std::string name, bool loop = false) {
        return std::allocate_shared<AnimationClip>(RecyclingAllocator<AnimationClip>(), std::move(name), loop);
    }

    const std::string& Name() const { return _name; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // Seconds: as set, or else the latest end of any track.
    float Length() const;
    void SetLength(float seconds) { _length = seconds; }

    AnimationClip& AddTrack(std::string path, AnimatedProperty property, AnimationCurve curve);
    const RecycledVector<AnimationTrack>& Tracks() const { return _tracks; }

    // Applies every track at `time` (seconds into the clip) below `root`; missing paths are skipped.
    // `holdScale`: scale tracks pose at full size (1), whatever their curve says.
    void Sample(GameObject& root, float time, bool holdScale = false) const;

private:
    std::string _name;
    bool _loop;
    float _length = -1.0f;
    RecycledVector<AnimationTrack> _tracks;
};

}  // namespace engine
