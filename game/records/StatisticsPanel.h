// The statistics panel: the player's figures as large numbers, the daily quiz's last seven days,
// and a bar chart of how far lost games got, filled from the records each time it is shown.
#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/records/Statistics.h"
#include "game/ui/ShowHidable.h"

namespace game {

class StatisticsPanel final : public ShowHidable {
public:
    enum Figure { PLAYED, WIN_PERCENT, STREAK, LONGEST_STREAK, WORDS, FIGURE_COUNT };
    static constexpr float BAR_HEIGHT = 220.0f;  // the tallest bar, in canvas pixels

    // --- authored
    struct Day {
        engine::Ref<engine::UIImage> cell;
        engine::Ref<engine::Text> mark;  // a tick or a cross, so no result rests on colour alone
    };
    struct Bar {
        engine::Ref<engine::RectTransform> bar;
        engine::Ref<engine::Text> count;
    };
    struct Look {
        engine::Color won, lost, none;
    };
    void SetFigure(Figure figure, engine::Text* text) { _figures[figure] = text; }
    void SetDay(int index, Day day) { _days[static_cast<size_t>(index)] = std::move(day); }
    void SetBar(int index, Bar bar) { _bars[static_cast<size_t>(index)] = std::move(bar); }
    void SetLook(Look look) { _look = look; }

    // Fills every figure from the records as of now, then shows the panel.
    void Show(bool animate, Callback completed = {}) override;
    void Refresh();

private:
    std::array<engine::Ref<engine::Text>, FIGURE_COUNT> _figures;
    std::array<Day, Statistics::WEEK> _days;
    std::array<Bar, Statistics::LOST_BUCKETS> _bars;
    Look _look{};
};

}  // namespace game
