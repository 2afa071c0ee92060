#include "game/settings/Settings.h"

#include <limits>

#include "engine/storage/PrefStore.h"
#include "game/progress/Verbose.h"

namespace game {
namespace {

struct Entry {
    const char* key;
    const char* title;
};

constexpr Entry ENTRIES[Settings::COUNT] = {
    {"Setting_ReducedMotion", "Reduced motion"}, {"Setting_RelaxedPace", "Relaxed pace"},
    {"Setting_LargeLetters", "Large letters"},   {"Setting_HighContrast", "High contrast"},
    {"Setting_LeftHanded", "Left-handed"},       {"Setting_WordHint", "Word hint"},
    {"Setting_Haptics", "Vibration"},
};

constexpr int NOT_CHOSEN = std::numeric_limits<int>::min();

size_t Index(Settings::Option option) { return static_cast<size_t>(option); }

// One run's values and the platform's suggestions, by option.
std::array<std::optional<bool>, Settings::COUNT>& Overrides() {
    static std::array<std::optional<bool>, Settings::COUNT> values;
    return values;
}
std::array<bool, Settings::COUNT>& PlatformDefaults() {
    static std::array<bool, Settings::COUNT> values{};
    return values;
}

}  // namespace

const char* Settings::Key(Option option) { return ENTRIES[Index(option)].key; }
const char* Settings::Title(Option option) { return ENTRIES[Index(option)].title; }

std::optional<Settings::Option> Settings::FromKey(std::string_view key) {
    for (Option option : ALL)
        if (key == Key(option)) return option;
    return std::nullopt;
}

bool Settings::IsOn(Option option) {
    if (const std::optional<bool>& forced = Overrides()[Index(option)]) return *forced;
    // Read in play frames: a lookup by view, with a value no switch stores standing for none.
    const int stored = engine::PlayerPrefs::GetInt(Key(option), NOT_CHOSEN);
    // Any stored value is a choice; only 1 reads as on, as with the sound switch.
    if (stored != NOT_CHOSEN) return stored == 1;
    return PlatformDefaults()[Index(option)];
}

void Settings::Set(Option option, bool on) {
    const bool before = IsOn(option);
    if (!engine::PlayerPrefs::HasKey(Key(option)) || engine::PlayerPrefs::GetInt(Key(option), 0) != (on ? 1 : 0))
        Verbose::Line("Setting ", Key(option), on ? " on" : " off");
    engine::PlayerPrefs::SetInt(Key(option), on ? 1 : 0);
    if (IsOn(option) != before) Changed.Raise(option);
}

void Settings::Override(Option option, bool on) {
    const bool before = IsOn(option);
    Overrides()[Index(option)] = on;
    if (on != before) Changed.Raise(option);
}

void Settings::SetPlatformDefault(Option option, bool on) {
    const bool before = IsOn(option);
    PlatformDefaults()[Index(option)] = on;
    if (IsOn(option) != before) Changed.Raise(option);
}

void Settings::ResetForTests() {
    Overrides() = {};
    PlatformDefaults() = {};
    Changed.Clear();
}

}  // namespace game
