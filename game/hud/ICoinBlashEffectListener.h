// What a panel that shows coins offers the rewards that pay them: a burst of `count` coins at
// `screenPoint` (pixels, bottom-left origin) that flies to the panel's coin counter.
// The name is kept as the game's description spells it: see docs/GLOSSARY.md.
#pragma once

#include "engine/core/Math.h"

namespace game {

class ICoinBlashEffectListener {
public:
    virtual ~ICoinBlashEffectListener() = default;
    virtual void CollectCoins(int count, engine::Vector2 screenPoint) = 0;
};

}  // namespace game
