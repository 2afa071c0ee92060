// The progress as the running game holds it, in --print-prefs form, for a page script (the
// browser test compares it across reloads).
#include <emscripten/emscripten.h>

#include <string>

#include "engine/app/Engine.h"
#include "game/Game.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* wg_prefs_dump() {
    static std::string text;
    engine::Engine* const engine = engine::Engine::CurrentOrNull();
    text = engine ? game::DumpPrefs(engine->Prefs()) : std::string();
    return text.c_str();
}
