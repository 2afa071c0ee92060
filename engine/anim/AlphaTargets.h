// What an animation's alpha tracks write to: the colour alpha of something drawn (an interface
// graphic, a sprite) or the alpha of a whole group. Components opt in by implementing these.
#pragma once

namespace engine {

class IColorAlphaTarget {
public:
    virtual ~IColorAlphaTarget() = default;
    virtual float AnimatedAlpha() const = 0;
    virtual void SetAnimatedAlpha(float alpha) = 0;
};

class IGroupAlphaTarget {
public:
    virtual ~IGroupAlphaTarget() = default;
    virtual float AnimatedGroupAlpha() const = 0;
    virtual void SetAnimatedGroupAlpha(float alpha) = 0;
};

}  // namespace engine
