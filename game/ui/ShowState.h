// Where a panel is in its show/hide cycle. The values are stored by nobody but kept stable.
#pragma once

namespace game {

enum class ShowState { ShowAnimation = 0, Show = 1, HideAnimation = 2, Hide = 3 };

}  // namespace game
