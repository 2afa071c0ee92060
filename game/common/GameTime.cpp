#include "game/common/GameTime.h"

#include "engine/core/Time.h"
#include "game/progress/Verbose.h"

namespace game {

namespace {
uint32_t Bit(TimeHold why) { return static_cast<uint32_t>(why); }
}  // namespace

const char* ToString(TimeHold why) {
    switch (why) {
    case TimeHold::RewardedVideo: return "rewarded video";
    case TimeHold::AdCard: return "ad card";
    case TimeHold::Pause: return "pause";
    }
    return "?";
}

void GameTime::Hold(TimeHold why) {
    if (Held(why)) return;
    engine::Time::Hold(Bit(why));
    Verbose::Line("Game time stopped (", ToString(why), ")");
}

void GameTime::Release(TimeHold why) {
    if (!Held(why)) return;
    engine::Time::Release(Bit(why));
    if (Stopped())
        Verbose::Line("Game time still stopped after the ", ToString(why), " ended");
    else
        Verbose::Line("Game time runs again (", ToString(why), " ended)");
}

bool GameTime::Held(TimeHold why) { return (engine::Time::Holds() & Bit(why)) != 0; }
bool GameTime::Stopped() { return engine::Time::Holds() != 0; }

}  // namespace game
