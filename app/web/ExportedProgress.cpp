// The progress code for a page script, as the settings' copy and paste give it a player: the
// browser test moves a store from the desktop build to the page and back through it.
#include <emscripten/emscripten.h>

#include <string>

#include "engine/app/Engine.h"
#include "game/Game.h"

// The running game's whole progress as a code ("" before the game runs).
extern "C" EMSCRIPTEN_KEEPALIVE const char* wg_export_progress() {
    static std::string code;
    engine::Engine* const engine = engine::Engine::CurrentOrNull();
    code = engine ? game::ExportProgress(engine->Prefs()) : std::string();
    return code.c_str();
}

// Replaces the progress with a code's and saves it: "" when done, else why it was refused (the
// progress then stays as it was).
extern "C" EMSCRIPTEN_KEEPALIVE const char* wg_import_progress(const char* code) {
    static std::string answer;
    engine::Engine* const engine = engine::Engine::CurrentOrNull();
    if (!engine) return "the game is not running";
    std::string summary;
    if (!game::ImportProgress(code ? code : "", engine->Prefs(), summary, answer)) return answer.c_str();
    engine->Prefs().Save();
    answer.clear();
    return answer.c_str();
}
