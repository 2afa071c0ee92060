#include "PrintScene.h"

#include <cstdio>
#include <memory>

#include "engine/app/SceneTree.h"
#include "engine/core/Clock.h"
#include "engine/app/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/FontSet.h"
#include "engine/render/GlyphAtlas.h"
#include "game/Game.h"

namespace app {

std::string LiveSceneTree(engine::Engine& engine) {
    std::string out = engine::PrintSceneTree(engine.ActiveScene());
    if (engine.PersistentScene().Roots().empty()) return out;
    out += "kept across loads\n";
    for (const auto& root : engine.PersistentScene().Roots())
        if (root) engine::PrintObjectTree(*root, 1, out);
    return out;
}

int PrintScene(const std::string& name, const std::string& contentDir, const std::string& fontDir, int width,
               int height) {
    // The tree alone on stdout; whatever the build logs stays out of it.
    engine::Log::SetQuiet(true);
    engine::EngineConfig config;
    config.seed = 1;
    config.contentDir = contentDir;
    config.screenWidth = width;
    config.screenHeight = height;
    config.clock = std::make_unique<engine::FakeClock>(engine::DateTime{2024, 3, 3, 9, 0, 0}.ToTicks());
    engine::Engine e(std::move(config));
    engine::GlyphAtlas atlas;
    std::string error;
    if (!engine::LoadFontSet(atlas, fontDir, error)) {
        std::fprintf(stderr, "wordgame: %s\n", error.c_str());
        return 1;
    }
    e.SetAtlas(&atlas);
    game::RegisterScenes(e, false);  // printed, never heard
    if (!e.HasScene(name)) {
        std::fprintf(stderr, "wordgame: no scene named \"%s\" (see --help)\n", name.c_str());
        return 2;
    }
    try {
        e.LoadSceneNow(name);
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "wordgame: building scene %s failed: %s\n", name.c_str(), ex.what());
        return 1;
    }
    std::fputs(LiveSceneTree(e).c_str(), stdout);
    return 0;
}

int ListScenes(const std::string& contentDir) {
    engine::Log::SetQuiet(true);
    engine::EngineConfig config;
    config.seed = 1;
    config.contentDir = contentDir;
    config.clock = std::make_unique<engine::FakeClock>(engine::DateTime{2024, 3, 3, 9, 0, 0}.ToTicks());
    engine::Engine e(std::move(config));
    game::RegisterScenes(e, false);
    for (const std::string& name : e.SceneNames()) std::printf("%s\n", name.c_str());
    return 0;
}

}  // namespace app
