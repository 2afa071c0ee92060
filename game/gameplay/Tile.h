// A tappable piece of the field: a colour drawn from a palette on creation, a normal and a
// pressed look, and a click raised when a touch lands on it while it is not pressed. The tile
// never presses itself: whoever judges the click does.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/Colors.h"
#include "game/gameplay/ITouchReceiver.h"

namespace game {

class Tile : public engine::Component, public ITouchReceiver {
public:
    // Authored.
    engine::RecycledVector<engine::Ref<engine::SpriteRenderer>> colorRenderers;  // carry the tile's colour
    std::array<engine::Ref<engine::GameObject>, 2> normalAndPressedGroups;  // 0 normal, 1 pressed

    engine::Event<Tile*> Clicked;

    void SetColors(std::shared_ptr<const Colors> colors) { _colors = std::move(colors); }
    const std::shared_ptr<const Colors>& GetColors() const { return _colors; }

    bool Pressed() const { return _pressed; }
    // True shows the pressed look and fades what stays visible; false is refused, since a tile
    // is never unpressed.
    void SetPressed(bool pressed);

    // The first colour renderer's colour (white when there is none); setting colours them all.
    engine::Color Color() const;
    void SetColor(engine::Color color);

    // Declines once pressed; otherwise raises Clicked.
    bool OnTouchDown() override;
    // Draws the tile's own colour from the palette.
    void Awake() override;

private:
    std::shared_ptr<const Colors> _colors;
    bool _pressed = false;
};

}  // namespace game
