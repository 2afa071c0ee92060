/*
 * Gives each reason for stopping the game its own bit in the engine's set of holds, which is the
 * only state used here. Hold and Release act only when their bit actually changes, and report the
 * change through Verbose.
 */
#include "game/common/GameTime.h"

#include <cstdio>
#include <string>

#include "engine/core/Time.h"
#include "game/progress/Verbose.h"
#include "engine/text/DecimalFormat.h"

namespace game {

namespace {
uint32_t Bit(TimeHold why) { return static_cast<uint32_t>(why); }

std::string ScaleText(float scale) {
    return engine::FormatGeneral(static_cast<double>(scale), 6);
}

// The engine's time scale as --verbose tells it, whenever a hold or its end moves it.
void SayScale(float was) {
    const float now = engine::Time::TimeScale();
    if (Verbose::Enabled() && now != was) Verbose::Line("Time scale ", ScaleText(now), " (was ", ScaleText(was), ")");
}
}  // namespace

const char* ToString(TimeHold why) {
    switch (why) {
    case TimeHold::RewardedVideo: return "rewarded video";
    case TimeHold::AdCard: return "ad card";
    case TimeHold::Pause: return "pause";
    }
    return "?";
}

// Holds of one reason are not counted: two calls in a row are ended by a single Release.
void GameTime::Hold(TimeHold why) {
    if (Held(why)) return;
    // The scale has to be read before the hold is placed, since SayScale compares it with the one
    // after.
    const float was = engine::Time::TimeScale();
    engine::Time::Hold(Bit(why));
    SayScale(was);
    Verbose::Line("Game time stopped (", ToString(why), ")");
}

void GameTime::Release(TimeHold why) {
    if (!Held(why)) return;
    const float was = engine::Time::TimeScale();
    engine::Time::Release(Bit(why));
    SayScale(was);
    // With AdCard (2) and Pause (4) both held the bits make 6; releasing AdCard leaves 4, so time
    // stays stopped.
    if (Stopped())
        Verbose::Line("Game time still stopped after the ", ToString(why), " ended");
    else
        Verbose::Line("Game time runs again (", ToString(why), " ended)");
}

bool GameTime::Held(TimeHold why) { return (engine::Time::Holds() & Bit(why)) != 0; }
bool GameTime::Stopped() { return engine::Time::Holds() != 0; }

}  // namespace game
