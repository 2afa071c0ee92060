#include "game/gameplay/LetterTile.h"

#include "engine/app/Engine.h"

namespace game {

void LetterTile::SetLetter(char16_t letter) {
    _letter = letter;
    for (const auto& glyph : _spriteLetters)
        if (glyph) glyph->SetLetter(letter);
}

void LetterTile::Update() {
    if (GetGameObject().GetEngine().Input().GetKeyDown(engine::Key::P)) SetPressed(true);
}

}  // namespace game
