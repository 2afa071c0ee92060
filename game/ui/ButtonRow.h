// Lays its active children side by side with equal widths, centred; a lone button gets a
// comfortable width instead of the whole row. Stands in for a horizontal layout group. The last
// button shown is the way forward and wears the strong colour ("Yes", "Rate", or "Ok" alone).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/ui/PanelLook.h"

namespace game {

class ButtonRow final : public engine::Component {
public:
    struct Look {
        float height = PanelLook::BUTTON_HEIGHT;
        float gap = PanelLook::BUTTON_GAP;
        float singleWidth = 460.0f;
        engine::Color primary, secondary;      // the faces
        engine::Color onPrimary, onSecondary;  // their labels
    };
    void SetLook(const Look& look) { _look = look; }

    void OnEnable() override { Arrange(); }
    // Lays the row out again only when the buttons shown or its width change, so a panel on
    // screen costs nothing per frame.
    void LateUpdate() override;

private:
    struct Shape {
        unsigned long long shown = 0;  // which children are active, by position
        int count = 0;
        float width = -1.0f;
        bool operator==(const Shape&) const = default;
    };
    Shape CurrentShape() const;
    void Arrange();

    Look _look;
    Shape _arranged;
};

}  // namespace game
