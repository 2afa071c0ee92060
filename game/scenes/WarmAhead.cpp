#include "game/scenes/WarmAhead.h"

#include <algorithm>
#include <string_view>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/GlyphAtlas.h"
#include "game/hud/GamePlayPanel.h"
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
    engine::GlyphAtlas* atlas = e.Atlas();
    if (!atlas || !e.DrawEveryFrame()) return;
    const PlayGlyphs::AnyLevel sizes = PlayGlyphSizesAhead(e);
    if (!(sizes.word > 0.0f)) return;
    // From the word at rest to the widest any word is shown at, as the game scene's own warm-up
    // asks for them, with the same hair either side.
    const float widest = std::max({GamePlayPanel::FLASH_SCALE, GamePlayPanel::EXIT_START_SCALE,
                                   GamePlayPanel::TargetCenterScale(1)});
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const size_t each = (ALPHABET.size() + WORD_LETTER_PARTS - 1) / WORD_LETTER_PARTS;
    const size_t from = std::min(ALPHABET.size(), static_cast<size_t>(part) * each);
    atlas->Warm(sizes.font, ALPHABET.substr(from, each), sizes.word * 0.999f, sizes.word * widest * 1.001f);
}

}  // namespace game
