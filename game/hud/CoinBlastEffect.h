// The coin burst's emitter on the screen overlay: makes coin pictures as its children with a
// random start scale, spin and upward-leaning velocity. B bursts five coins (a developer key);
// nothing collects those.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class CoinEffectTileUI;

class CoinBlastEffect : public engine::Component {
public:
    static constexpr int KEY_BURST_COUNT = 5;

    // A template whose root carries a CoinEffectTileUI.
    void SetCoinEffectTileUI(engine::TemplateRef t) { _coinEffectTileUI = std::move(t); }
    // Ranges, either order: the start speed factors (world units per second), the start scale
    // and the spin (degrees per second).
    void SetStartVelocityXRange(engine::Vector2 r) { _startVelocityXRange = r; }
    void SetStartVelocityYRange(engine::Vector2 r) { _startVelocityYRange = r; }
    void SetScaleRange(engine::Vector2 r) { _scaleRange = r; }
    void SetAngularVelocityRange(engine::Vector2 r) { _angularVelocityRange = r; }

    // Makes `count` coins at once, given in creation order; none for a count of 0 or less.
    // Throws engine::InvalidOperationError when no coin template is set or it makes no coin.
    engine::RecycledVector<engine::Ref<CoinEffectTileUI>> Blash(int count);

    void Update() override;

private:
    engine::TemplateRef _coinEffectTileUI;
    engine::Vector2 _startVelocityXRange{0, 0};
    engine::Vector2 _startVelocityYRange{0, 0};
    engine::Vector2 _scaleRange{0.5f, 1.0f};
    engine::Vector2 _angularVelocityRange{-360.0f, 360.0f};
};

}  // namespace game
