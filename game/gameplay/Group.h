// An authored arrangement of tiles made as a whole from a template; its tiles are its children.
// Breaking it bursts and removes every tile not yet pressed; pressed tiles stay on screen.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/gameplay/Tile.h"

namespace game {

class Group : public engine::Component {
public:
    // Authored.
    engine::RecycledVector<engine::Ref<Tile>> tiles;
    engine::TemplateRef tileBreakEffectPrefab;  // spawned once per tile that breaks

    const engine::RecycledVector<engine::Ref<Tile>>& Tiles() const { return tiles; }

    // Pressed tiles never break: the flag is kept for callers and not consulted.
    void Break(bool includePressed);
};

}  // namespace game
