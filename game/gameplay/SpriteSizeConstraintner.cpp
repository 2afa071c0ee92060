#include "game/gameplay/SpriteSizeConstraintner.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

engine::SpriteRenderer* SpriteSizeConstraintner::SpriteRenderer() const {
    return GetComponent<engine::SpriteRenderer>();
}

void SpriteSizeConstraintner::RefreshSprite() {
    const engine::SpriteRenderer* renderer = SpriteRenderer();
    if (!renderer || !renderer->GetSprite()) return;
    const engine::Vector2 extents = renderer->GetSprite()->Extents();
    const float w = extents.x * 2.0f;
    const float h = extents.y * 2.0f;
    // A sprite with no area has no proportions to keep.
    if (!(w > 0.0f) || !(h > 0.0f) || !(_maxWidthAndHeight.y > 0.0f)) return;
    const float s = w / h > _maxWidthAndHeight.x / _maxWidthAndHeight.y ? _maxWidthAndHeight.x / w
                                                                         : _maxWidthAndHeight.y / h;
    GetTransform().SetLocalScale({s, s, s});
}

void SpriteSizeConstraintner::Start() { RefreshSprite(); }

void SpriteSizeConstraintner::Update() {
    if (_updateContinues) RefreshSprite();
}

}  // namespace game
