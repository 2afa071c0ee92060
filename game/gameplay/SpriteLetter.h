// One glyph showing a letter: setting the letter gives the renderer that letter's sprite from
// the "Letters" asset, or no sprite when there is none for it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class SpriteLetter : public engine::Component {
public:
    char16_t Letter() const { return _letter; }
    void SetLetter(char16_t letter);

    // The authored renderer, else the one on this object, looked up at first use and held.
    engine::SpriteRenderer* SpriteRenderer();
    void SetSpriteRenderer(engine::SpriteRenderer* renderer) { _spriteRenderer = renderer; }

private:
    char16_t _letter = u'A';
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace game
