// What the autoplay bot does next in the menu, judged from what is on screen: collect a waiting
// daily reward, answer a pop-up, then start the wished game (a category, the daily quiz, or the
// random game), opening the category list and dragging it until the category's tile is in view.
// It says where to tap or drag; it never calls the menu itself. A spent daily quiz or a locked
// category the balance cannot buy falls back to the random game, so the bot never stalls.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace MainMenu {

class MenuBot {
public:
    struct Wish {
        std::string category;  // empty: no category
        bool daily = false;
    };
    struct Move {
        engine::GameObject* tap = nullptr;  // tap its centre
        bool drag = false;                  // else drag from `from` to `to` (screen pixels)
        engine::Vector2 from, to;
    };

    // Nothing to do (no menu on screen, or something still moving): neither tap nor drag.
    static Move Next(const engine::Engine& engine, const Wish& wish);
};

}  // namespace MainMenu
