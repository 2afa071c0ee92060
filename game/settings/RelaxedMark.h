// The small "Relaxed" chip under the level in the game's top bar, shown while the pace is
// relaxed. It hangs from the level's group, so it moves and hides with it (the daily quiz,
// never relaxed, shows no level).
#pragma once

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game::RelaxedMark {

constexpr const char* NAME = "RelaxedMark";
constexpr const char* TEXT = "Relaxed";

// Shows or hides the chip as the setting says, making it the first time it is wanted in the
// level's own colours.
void Follow(engine::RectTransform& levelGroup, const engine::Text* levelText);

}  // namespace game::RelaxedMark
