// A leaderboard's identifier; declared with the other settings, held by no asset.
#pragma once

#include <string>

namespace game {

struct LeadersboardSetting {
    bool enable = false;
    std::string leadersboardId;
};

}  // namespace game
