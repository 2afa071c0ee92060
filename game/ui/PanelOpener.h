// A button's target panel: a tap shows the panel, unless it is already up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/ShowHidable.h"

namespace game {

class PanelOpener final : public engine::Component {
public:
    void SetPanel(ShowHidable* panel) { _panel = panel; }
    void OnClick() {
        ShowHidable* panel = _panel.Get();
        if (panel && !panel->Showing()) panel->Show(true);
    }

private:
    engine::Ref<ShowHidable> _panel;
};

}  // namespace game
