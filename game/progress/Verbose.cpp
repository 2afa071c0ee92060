#include "game/progress/Verbose.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/progress/ResourceManager.h"

namespace game {

void Verbose::Enable() {
    if (_enabled) return;
    _enabled = true;
    _coinsHandler = ResourceManager::CoinsChanged.Add([](int coins) { Line("Coins: " + std::to_string(coins)); });
}

void Verbose::Line(const std::string& text) {
    if (!_enabled) return;
    const engine::Engine* engine = engine::Engine::CurrentOrNull();
    const unsigned long long frame = engine ? engine->FrameCount() : 0;
    engine::Log::Info("frame " + std::to_string(frame) + ": " + text);
}

void Verbose::ResetForTests() {
    if (_coinsHandler) ResourceManager::CoinsChanged.Remove(_coinsHandler);
    _coinsHandler = 0;
    _enabled = false;
}

}  // namespace game
