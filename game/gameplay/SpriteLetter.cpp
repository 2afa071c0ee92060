#include "game/gameplay/SpriteLetter.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/Letters.h"

namespace game {

void SpriteLetter::SetLetter(char16_t letter) {
    _letter = letter;
    if (engine::SpriteRenderer* renderer = SpriteRenderer()) renderer->SetSprite(Letters::Default()->GetSprite(letter));
}

engine::SpriteRenderer* SpriteLetter::SpriteRenderer() {
    if (!_spriteRenderer) _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    return _spriteRenderer.Get();
}

}  // namespace game
