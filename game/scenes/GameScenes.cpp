#include "game/scenes/GameScenes.h"

#include "engine/core/Engine.h"

void RegisterGameScenes(engine::Engine& engine) {
    engine.RegisterScene("Empty", [](engine::Scene&) {});
}

std::string StartupSceneName() { return "Empty"; }
