// A tile that bears one capital letter, shown by one or more glyphs (one per look, say).
// Developer shortcut: P marks every letter tile pressed, without a click.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/gameplay/SpriteLetter.h"
#include "game/gameplay/Tile.h"

namespace game {

class LetterTile : public Tile {
public:
    char16_t Letter() const { return _letter; }
    // Stores the letter, then shows it on every glyph in order.
    void SetLetter(char16_t letter);

    const engine::RecycledVector<engine::Ref<SpriteLetter>>& SpriteLetters() const { return _spriteLetters; }
    void SetSpriteLetters(engine::RecycledVector<engine::Ref<SpriteLetter>> letters) { _spriteLetters = std::move(letters); }

    void Update() override;

private:
    engine::RecycledVector<engine::Ref<SpriteLetter>> _spriteLetters;
    char16_t _letter = u'A';
};

}  // namespace game
