// The names of the game's three scenes, for the code that moves between them.
#pragma once

namespace game::SceneNames {

constexpr const char* STARTUP = "Startup";  // the first scene of the build
constexpr const char* MAIN_MENU = "MainMenu";
constexpr const char* MAIN = "Main";

}  // namespace game::SceneNames
