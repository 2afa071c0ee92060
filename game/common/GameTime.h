// The one owner of the engine's time scale in the game. Game time stands still while any reason
// holds it: a rewarded video playing, an ad card on screen, the game paused. The reasons stack,
// so the end of one never starts time that another still holds.
#pragma once

#include <cstdint>

namespace game {

enum class TimeHold : uint32_t {
    RewardedVideo = 1u << 0,
    AdCard = 1u << 1,
    Pause = 1u << 2,
};

class GameTime {
public:
    static void Hold(TimeHold why);
    static void Release(TimeHold why);
    static bool Held(TimeHold why);
    static bool Stopped();
};

const char* ToString(TimeHold why);

}  // namespace game
