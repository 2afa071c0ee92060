// A developer's frame-rate readout in the top-left corner of the screen.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class FpsViewer : public engine::Component {
public:
    // "Fps:" followed by the frame rate that `deltaTime` gives.
    static std::string FpsText(float deltaTime);

    void OnGUI() override;
};

}  // namespace game
