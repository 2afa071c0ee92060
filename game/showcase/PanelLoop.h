// Shows and hides the panel on its object forever, so its animation is always on screen.
#pragma once

#include "engine/core/Component.h"

namespace game {

class PanelLoop final : public engine::Component {
public:
    void Start() override;
};

}  // namespace game
