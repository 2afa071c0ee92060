// The daily reward's amounts in coins; the waiting reward is drawn from them at random.
#pragma once

#include <vector>

namespace game {

struct DailyRewardSetting {
    bool enable = true;        // authored switch; the reward is offered either way
    std::vector<int> rewards;  // at least one amount above 0
};

}  // namespace game
