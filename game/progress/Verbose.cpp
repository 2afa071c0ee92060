#include "game/progress/Verbose.h"

#include "engine/app/Engine.h"
#include "game/progress/ResourceManager.h"

namespace game {

void Verbose::Enable() {
    if (_enabled) return;
    _enabled = true;
    _coinsHandler = ResourceManager::CoinsChanged.Add([](int coins) { Line("Coins: ", coins); });
}

unsigned long long Verbose::Frame() {
    const engine::Engine* engine = engine::Engine::CurrentOrNull();
    return engine ? engine->FrameCount() : 0;
}

void Verbose::ResetForTests() {
    if (_coinsHandler) ResourceManager::CoinsChanged.Remove(_coinsHandler);
    _coinsHandler = 0;
    _enabled = false;
}

}  // namespace game
