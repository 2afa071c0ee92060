// What the result panels with buttons share: a button slot bound to a handler of the panel, and
// a choice (restart, back to the menu) taken once per showing.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/ShowHidable.h"

namespace Game {

class ResultPanel : public game::ShowHidable {
protected:
    // Puts `button` in `slot`, moving the handler's binding from the button it replaces.
    template <class P>
    void BindButton(engine::Ref<engine::Button>& slot, engine::Button* button, void (P::*handler)()) {
        P* self = static_cast<P*>(this);
        if (engine::Button* old = slot.Get()) old->onClick.Remove(self, handler);
        slot = button;
        if (button) button->onClick.Add(self, handler);
    }
    // Shows the panel and opens its choice again.
    void ShowForChoice(bool animate, Callback completed);
    // True for the first choice of a showing: a second tap while the scene changes, or a tap
    // during the hide, does nothing.
    bool TakeChoice();

private:
    bool _choiceMade = false;
};

}  // namespace Game
