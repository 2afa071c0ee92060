// The player's settings: switches kept in the preference store (1 on, 0 off), each read as
// the player chose it, else as the platform suggests (a browser that asks for less motion or
// more contrast, a device that can vibrate), else off. A run can also be given values that are
// never stored (the command line's --setting). Changes are announced at once, so whatever a
// setting shapes follows it without a restart.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Event.h"

namespace game {

class Settings {
public:
    enum class Option { ReducedMotion, RelaxedPace, LargeLetters, HighContrast, LeftHanded, WordHint, Haptics };
    static constexpr int COUNT = 7;
    static constexpr std::array<Option, COUNT> ALL = {Option::ReducedMotion, Option::RelaxedPace,
                                                      Option::LargeLetters,  Option::HighContrast,
                                                      Option::LeftHanded,    Option::WordHint,
                                                      Option::Haptics};

    // Raised with the option whose value changed (stored, overridden or suggested).
    static inline engine::Event<Option> Changed;

    // "Setting_ReducedMotion" and so on: the stored key.
    static const char* Key(Option option);
    // The option of a stored key, none for any other text.
    static std::optional<Option> FromKey(std::string_view key);
    // What the settings panel calls it.
    static const char* Title(Option option);

    static bool IsOn(Option option);
    // The player's choice: stored, and announced when the value read changes.
    static void Set(Option option, bool on);
    // For this run only, above any stored choice; nothing is stored.
    static void Override(Option option, bool on);
    // What the platform suggests while the player has not chosen.
    static void SetPlatformDefault(Option option, bool on);

    static bool ReducedMotion() { return IsOn(Option::ReducedMotion); }
    static bool RelaxedPace() { return IsOn(Option::RelaxedPace); }
    static bool LargeLetters() { return IsOn(Option::LargeLetters); }
    static bool HighContrast() { return IsOn(Option::HighContrast); }
    static bool LeftHanded() { return IsOn(Option::LeftHanded); }
    static bool WordHint() { return IsOn(Option::WordHint); }
    static bool Haptics() { return IsOn(Option::Haptics); }

    // Tests: no overrides, no suggestions, no handlers.
    static void ResetForTests();
};

}  // namespace game
