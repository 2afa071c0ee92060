/*
 * Turns the last frame's duration into a rate and draws it as a black label.
 */
#include "game/common/FpsViewer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/ui/GUI.h"
#include "engine/text/DecimalFormat.h"

namespace game {

std::string FpsViewer::FpsText(float deltaTime) {
    const float fps = 1.0f / deltaTime;
    // A duration of 0 divides to infinity, which is spelled out here before the number formatter
    // is reached; 0.02 seconds gives about 50.
    if (std::isinf(fps)) return fps > 0 ? "Fps:Infinity" : "Fps:-Infinity";
    if (std::isnan(fps)) return "Fps:NaN";
    return "Fps:" + engine::FormatGeneral(static_cast<double>(fps), 7);
}

void FpsViewer::OnGUI() {
    engine::GUI::SetColor(engine::Color::Black());
    engine::GUI::Label({10, 10, 150, 30}, FpsText(engine::Time::DeltaTime()));
}

}  // namespace game
