// A word category as authored: its name (also its id in stored progress and game requests),
// its icon, whether it starts locked, its price and its words in authored order.
#pragma once

#include <string>
#include <vector>

#include "game/content/LockDetails.h"

namespace game {

// The category's picture: a glyph of the icon font (engine::FONT_ICONS), drawn by the menus.
struct CategoryIcon {
    std::string name;        // the icon's name in the icon font, for people reading content
    char32_t codepoint = 0;  // what is drawn
};

struct Category {
    std::string name;
    CategoryIcon icon;
    bool preLocked = false;   // false: never locked, whatever is stored
    LockDetails lockDetails;  // meaningful only when preLocked
    std::vector<std::string> words;
};

}  // namespace game
