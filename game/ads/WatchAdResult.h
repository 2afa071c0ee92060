// How a rewarded video of the platform ad service ended.
#pragma once

namespace game {

enum class WatchAdResult { Finished = 0, Failed = 1, Skipped = 2 };

}  // namespace game
