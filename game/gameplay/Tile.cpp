#include "game/gameplay/Tile.h"

#include "engine/core/Errors.h"
#include "game/common/ColorExtensions.h"
#include "game/common/Extensions.h"
#include "game/settings/HighContrastLook.h"
#include "game/settings/Settings.h"

namespace game {

namespace {
constexpr float PRESSED_ALPHA = 0.3f;
}

void Tile::SetPressed(bool pressed) {
    if (!pressed) throw engine::InvalidOperationError("Tile " + Name() + ": a pressed tile cannot be unpressed");
    if (engine::GameObject* normal = normalAndPressedGroups[0].Get()) normal->SetActive(false);
    if (engine::GameObject* pressedLook = normalAndPressedGroups[1].Get()) pressedLook->SetActive(true);
    _pressed = true;
    // Only what is still visible: the normal look just hidden keeps its colours. The alpha is
    // set, not multiplied, so pressing twice changes nothing.
    engine::RecycledVector<engine::SpriteRenderer*> renderers;
    GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(renderers, false);
    for (engine::SpriteRenderer* r : renderers) r->SetColor(ColorExtensions::WithAlpha(r->GetColor(), PRESSED_ALPHA));
}

engine::Color Tile::Color() const {
    for (const auto& r : colorRenderers)
        if (r) return r->GetColor();
    return engine::Color::White();
}

void Tile::SetColor(engine::Color color) {
    for (const auto& r : colorRenderers)
        if (r) r->SetColor(color);
}

bool Tile::OnTouchDown() {
    if (_pressed) return false;
    if (Clicked.HasHandlers()) Clicked.Raise(this);
    return true;
}

void Tile::Awake() {
    // An empty palette leaves the authored colours as they are.
    if (!_colors || _colors->empty()) return;
    const engine::Color drawn = Extensions::GetRandom(*_colors);
    if (!Settings::HighContrast()) {
        SetColor(drawn);
        return;
    }
    // The same draw, told in the light palette's colour of the same place.
    size_t at = 0;
    while (at + 1 < _colors->size() && !((*_colors)[at] == drawn)) ++at;
    SetColor(HighContrastLook::TilePalette(_colors->size())[at]);
}

}  // namespace game
