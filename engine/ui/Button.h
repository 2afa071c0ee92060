// A clickable interface element. It clicks when the finger lifts over it (not when it lands):
// a player can slide off to change their mind, and a panel's button never fires from the tail of
// a tap meant for the field. While a finger is down on it its target graphic darkens; when it
// is not interactable (itself or through a CanvasGroup above) the graphic dims and it never
// clicks, though it still keeps the touch from the world beneath. Each click is announced on the
// engine's UiSystem::ButtonClicked after onClick has run.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Button final : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    static constexpr Color NORMAL_TINT{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color PRESSED_TINT{0.78f, 0.78f, 0.78f, 1.0f};
    static constexpr Color DISABLED_TINT{0.78f, 0.78f, 0.78f, 0.5f};

    Event<> onClick;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool v);
    // Interactable itself and under every CanvasGroup above it.
    bool IsInteractable() const;
    bool Pressed() const { return _pressed; }
    // The graphic that shows the pressed look; the object's own graphic unless set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* g) { _target = g; }

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerClick() override;

    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    void LateUpdate() override { ApplyTint(); }

private:
    void ApplyTint() const;

    Ref<Graphic> _target;
    // The object's own graphic as last found. Components are only ever added at the end, so while
    // it lives it stays the first live one and need not be searched for every frame.
    mutable Ref<Graphic> _ownGraphic;
    bool _interactable = true;
    bool _pressed = false;
};

}  // namespace engine
