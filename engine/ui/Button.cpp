/*
 * Tracks whether a button is pressed and tints its graphic to match. Pointer events and
 * interactable changes update the state and reapply the tint, which LateUpdate also does, so a
 * CanvasGroup change above shows without notifying the button. A click raises onClick first, then
 * the UiSystem's event.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Button::SetInteractable(bool v) {
    _interactable = v;
    if (!v) _pressed = false;
    ApplyTint();
}

bool Button::IsInteractable() const {
    if (!_interactable) return false;
    for (const GameObject* g = &GetGameObject(); g; g = g->Parent())
        if (const auto* group = g->GetComponent<CanvasGroup>(); group && !group->Interactable()) return false;
    return true;
}

// An explicit target wins, then the cached own graphic; the component search runs only when both
// are empty, and may yield null.
Graphic* Button::TargetGraphic() const {
    if (Graphic* g = _target.Get()) return g;
    if (Graphic* g = _ownGraphic.Get()) return g;
    Graphic* g = GetGameObject().GetComponent<Graphic>();
    if (g) _ownGraphic = g;
    return g;
}

void Button::OnPointerDown() {
    _pressed = IsInteractable();
    ApplyTint();
}

void Button::OnPointerUp() {
    _pressed = false;
    ApplyTint();
}

void Button::OnPointerClick() {
    if (!IsInteractable()) return;
    onClick.Raise();
    // After the button's own work, so a sound switch just turned on already answers its click.
    if (UiSystem* ui = UiSystem::Find(GetGameObject().GetEngine())) ui->ButtonClicked().Raise();
}

void Button::OnDisable() {
    _pressed = false;
    ApplyTint();
}

void Button::ApplyTint() const {
    Graphic* g = TargetGraphic();
    if (!g) return;
    g->SetTint(!IsInteractable() ? DISABLED_TINT : _pressed ? PRESSED_TINT : NORMAL_TINT);
}

}  // namespace engine
