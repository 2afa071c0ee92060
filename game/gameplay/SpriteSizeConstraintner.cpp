#include "game/gameplay/SpriteSizeConstraintner.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

engine::SpriteRenderer* SpriteSizeConstraintner::SpriteRenderer() const {
    return GetComponent<engine::SpriteRenderer>();
}

float SpriteSizeConstraintner::FitScale(engine::Vector2 extents, engine::Vector2 box) {
    const float w = extents.x * 2.0f;
    const float h = extents.y * 2.0f;
    // A sprite with no area has no proportions to keep.
    if (!(w > 0.0f) || !(h > 0.0f) || !(box.y > 0.0f)) return -1.0f;
    return w / h > box.x / box.y ? box.x / w : box.y / h;
}

void SpriteSizeConstraintner::RefreshSprite() {
    const engine::SpriteRenderer* renderer = SpriteRenderer();
    if (!renderer || !renderer->GetSprite()) return;
    const float s = FitScale(renderer->GetSprite()->Extents(), _maxWidthAndHeight);
    if (s < 0.0f) return;
    GetTransform().SetLocalScale({s, s, s});
}

void SpriteSizeConstraintner::Start() { RefreshSprite(); }

void SpriteSizeConstraintner::Update() {
    if (_updateContinues) RefreshSprite();
}

}  // namespace game
