#include "game/hud/CoinBlastEffect.h"

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/hud/CoinEffectTileUI.h"
#include "game/common/VectorExtensions.h"
#include "game/progress/Verbose.h"

namespace game {

engine::RecycledVector<engine::Ref<CoinEffectTileUI>> CoinBlastEffect::Blash(int count) {
    if (count > 0) Verbose::Line("Coin burst: ", count, " coins");
    engine::RecycledVector<engine::Ref<CoinEffectTileUI>> coins;
    if (count <= 0) return coins;
    if (!_coinEffectTileUI) throw engine::InvalidOperationError("CoinBlastEffect " + Name() + " has no coin template");
    engine::Engine& e = GetGameObject().GetEngine();
    coins.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = e.Instantiate(_coinEffectTileUI, &GetGameObject());
        CoinEffectTileUI* coin = go ? go->GetComponent<CoinEffectTileUI>() : nullptr;
        if (!coin) {
            if (go) e.DestroyImmediate(go);
            throw engine::InvalidOperationError("CoinBlastEffect " + Name() + ": template " + _coinEffectTileUI->name +
                                                " makes no CoinEffectTileUI");
        }
        engine::Transform& t = go->GetTransform();
        t.SetLocalPosition({0, 0, 0});
        // The draws come in this order: scale, spin, direction, x factor, y factor.
        t.SetLocalScale(engine::Vector3::One() * VectorExtensions::RandomWithIn(_scaleRange));
        coin->SetAngularVelocity(VectorExtensions::RandomWithIn(_angularVelocityRange));
        engine::Vector2 d = engine::Random::InsideUnitCircle();
        d.y = std::fabs(d.y);
        const float vx = d.x * VectorExtensions::RandomWithIn(_startVelocityXRange);
        const float vy = d.y * VectorExtensions::RandomWithIn(_startVelocityYRange);
        coin->SetVelocity({vx, vy});
        coins.emplace_back(coin);
    }
    return coins;
}

void CoinBlastEffect::Update() {
    if (GetGameObject().GetEngine().Input().GetKeyDown(engine::Key::B)) Blash(KEY_BURST_COUNT);
}

}  // namespace game
