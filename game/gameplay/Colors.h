// A palette: the colours tiles draw their own colour from, in authored order.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace game {

class Colors {
public:
    Colors() = default;
    explicit Colors(std::vector<engine::Color> colors) : _colors(std::move(colors)) {}

    std::vector<engine::Color>::const_iterator begin() const { return _colors.begin(); }
    std::vector<engine::Color>::const_iterator end() const { return _colors.end(); }
    size_t size() const { return _colors.size(); }
    const engine::Color& operator[](size_t i) const { return _colors[i]; }
    bool empty() const { return _colors.empty(); }

private:
    std::vector<engine::Color> _colors;
};

}  // namespace game
