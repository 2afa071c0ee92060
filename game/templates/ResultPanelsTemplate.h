// The game scene's three result panels on the 1080×1920 portrait canvas: each a white card over
// a dim that covers the game (and takes every touch meant for it), a coloured badge, big titles
// and thumb-sized pill buttons, fading in with a little pop. They start hidden. The daily quiz
// reward comes from content "ResultPanels".
#pragma once

#include <memory>

#include "engine/assets/Json.h"

namespace engine {
class GameObject;
}

namespace game {

class ContentReader;

}  // namespace game

namespace Game {

class DailyQuizCompletePanel;
class GameOverPanel;
class LevelCompletePanel;

struct ResultPanels {
    Game::GameOverPanel* gameOver = nullptr;
    Game::LevelCompletePanel* levelComplete = nullptr;
    Game::DailyQuizCompletePanel* dailyQuizComplete = nullptr;

    // The authored values of the asset "ResultPanels".
    struct Settings {
        static constexpr const char* DEFAULT_NAME = "ResultPanels";
        int dailyQuizReward = 0;

        // Throws engine::FormatError naming the file and the place of every problem.
        static std::shared_ptr<const Settings> Default();
        static Settings Read(const engine::Json& document, game::ContentReader& reader);
    };
};

// Lays the panels out under `canvas` (an object with an engine::Canvas), above what it already
// holds. Opens its own batch, so each panel wakes with every field set.
ResultPanels BuildResultPanels(engine::GameObject& canvas);

}  // namespace Game
