#include "game/gameplay/Group.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

namespace {

// Every particle effect in the spawned tree, however far it has got.
void TintEffects(engine::GameObject& object, engine::Color color) {
    for (const auto& c : object.Components())
        if (auto* effect = dynamic_cast<engine::ParticleSystem*>(c.get())) effect->Main().startColor = color;
    for (const auto& child : object.Children()) TintEffects(*child, color);
}

}  // namespace

void Group::Break(bool /*includePressed*/) {
    engine::Engine& engine = GetGameObject().GetEngine();
    for (const auto& ref : tiles) {
        Tile* tile = ref.Get();
        if (!tile || tile->Pressed()) continue;
        if (tileBreakEffectPrefab) {
            const engine::Vector3 at = tile->GetTransform().Position();
            engine::GameObject* effect = engine.Instantiate(tileBreakEffectPrefab, at);
            if (effect) TintEffects(*effect, tile->Color());
        }
        engine.Destroy(&tile->GetGameObject());
    }
    tiles.clear();
}

}  // namespace game
