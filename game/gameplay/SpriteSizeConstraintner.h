// Scales its object so the sprite on it fits an authored box, keeping the sprite's proportions:
// once before the first frame, and every frame when asked to keep refitting.
// The name is kept as the game's description spells it: see docs/GLOSSARY.md.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class SpriteSizeConstraintner : public engine::Component {
public:
    // Width and height of the box, in the parent's units.
    engine::Vector2 MaxWidthAndHeight() const { return _maxWidthAndHeight; }
    void SetMaxWidthAndHeight(engine::Vector2 box) { _maxWidthAndHeight = box; }
    bool UpdateContinues() const { return _updateContinues; }
    void SetUpdateContinues(bool every) { _updateContinues = every; }

    // The uniform scale that fits a sprite of `extents` (half sizes) into `box`; -1 when the
    // sprite has no area or the box no height (nothing to fit).
    static float FitScale(engine::Vector2 extents, engine::Vector2 box);

    // The renderer on this object, looked up at each use.
    engine::SpriteRenderer* SpriteRenderer() const;
    void RefreshSprite();

    void Start() override;
    void Update() override;

private:
    engine::Vector2 _maxWidthAndHeight{1, 1};
    bool _updateContinues = false;
};

}  // namespace game
