#include "game/common/FpsViewer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/ui/GUI.h"

namespace game {

std::string FpsViewer::FpsText(float deltaTime) {
    const float fps = 1.0f / deltaTime;
    if (std::isinf(fps)) return fps > 0 ? "Fps:Infinity" : "Fps:-Infinity";
    if (std::isnan(fps)) return "Fps:NaN";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "Fps:%.7g", static_cast<double>(fps));
    return buffer;
}

void FpsViewer::OnGUI() {
    engine::GUI::SetColor(engine::Color::Black());
    engine::GUI::Label({10, 10, 150, 30}, FpsText(engine::Time::DeltaTime()));
}

}  // namespace game
