// Builds the statistics panel over the menu: a dimmed backdrop, a card with the figures, the
// daily quiz's week, the chart of lost games, a Share button and a close mark. Hidden at first.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class StatisticsPanel;

StatisticsPanel& BuildStatisticsPanel(engine::GameObject& canvas);

}  // namespace game
