#include "game/records/StatisticsPanel.h"

#include <algorithm>
#include <string>

#include "engine/app/Engine.h"

namespace game {

namespace {
constexpr const char* ICON_CHECK = "\uF12C";
constexpr const char* ICON_CLOSE = "\uF156";
}  // namespace

void StatisticsPanel::Show(bool animate, Callback completed) {
    if (!Showing()) Refresh();
    ShowHidable::Show(animate, std::move(completed));
}

void StatisticsPanel::Refresh() {
    const Statistics::Figures f = Statistics::Read(GetGameObject().GetEngine().WallClock().NowTicks());
    const int values[FIGURE_COUNT] = {f.gamesPlayed, f.winPercent, f.quizStreak, f.quizLongestStreak, f.wordsCompleted};
    for (int i = 0; i < FIGURE_COUNT; ++i)
        if (engine::Text* t = _figures[static_cast<size_t>(i)].Get()) t->SetText(std::to_string(values[i]));
    for (size_t d = 0; d < _days.size(); ++d) {
        const Statistics::DayResult r = f.lastWeek[d];
        if (engine::UIImage* cell = _days[d].cell.Get())
            cell->SetColor(r == Statistics::DayResult::Won ? _look.won : r == Statistics::DayResult::Lost ? _look.lost : _look.none);
        if (engine::Text* mark = _days[d].mark.Get())
            mark->SetText(r == Statistics::DayResult::Won ? ICON_CHECK : r == Statistics::DayResult::Lost ? ICON_CLOSE : "");
    }
    const int most = std::max(1, *std::max_element(f.lostAfterWords.begin(), f.lostAfterWords.end()));
    for (size_t b = 0; b < _bars.size(); ++b) {
        const int n = f.lostAfterWords[b];
        if (engine::RectTransform* bar = _bars[b].bar.Get()) {
            // An empty bucket keeps a sliver, so the chart's baseline reads as a chart.
            const float height = std::max(8.0f, BAR_HEIGHT * static_cast<float>(n) / static_cast<float>(most));
            bar->SetSizeDelta({bar->SizeDelta().x, height});
        }
        if (engine::Text* count = _bars[b].count.Get()) count->SetText(std::to_string(n));
    }
}

}  // namespace game
