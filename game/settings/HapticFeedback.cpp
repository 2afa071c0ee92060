#include "game/settings/HapticFeedback.h"

#include "engine/app/Haptics.h"
#include "game/settings/Settings.h"

namespace game::HapticFeedback {

void RightLetter() {
    if (Settings::Haptics()) engine::Haptics::Pulse(RIGHT_LETTER_MILLISECONDS);
}

void Loss() {
    if (Settings::Haptics()) engine::Haptics::Pulse(LOSS_MILLISECONDS);
}

}  // namespace game::HapticFeedback
