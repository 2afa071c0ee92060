#include "game/scenes/WarmAhead.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/GlyphAtlas.h"
#include "game/hud/PlayGlyphs.h"
#include "game/templates/GamePlayPanelTemplate.h"

namespace game {

void WarmTreeAhead(const engine::GameObject& g) {
    const engine::GlyphAtlas* atlas = g.GetEngine().Atlas();
    if (!atlas) return;
    for (const auto& c : g.Components()) {
        if (g.ActiveInHierarchy()) c->WarmGlyphs(1.0f, 1.0f);
        // As the engine's own warm-up: a page is left for what play brings.
        if (static_cast<int>(atlas->Pages().size()) < engine::GlyphAtlas::MAX_PAGES - 1) c->WarmAhead();
    }
    for (const auto& child : g.Children()) WarmTreeAhead(*child);
}

bool WarmRunPanelAhead(engine::Engine& e, size_t index) {
    // A root's children are its panels (a root without any is a manager, with no text).
    for (const auto& root : e.PersistentScene().Roots()) {
        const size_t panels = root->Children().size();
        if (index >= panels) {
            index -= panels;
            continue;
        }
        if (e.Atlas() && e.DrawEveryFrame()) WarmTreeAhead(*root->Children()[index]);
        return true;
    }
    return false;
}

void WarmWordLettersAhead(engine::Engine& e, int part) {
    if (e.Atlas() && e.DrawEveryFrame()) PlayGlyphs::WarmWordLettersPart(e, PlayGlyphSizesAhead(e), part);
}

}  // namespace game
