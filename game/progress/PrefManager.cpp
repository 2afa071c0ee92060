#include "game/progress/PrefManager.h"

#include <algorithm>
#include <charconv>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// The last tick of 31 December 9999, the latest date there is.
constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;

// A damaged text must not stop the caller (the menu asks at creation whether the daily quiz is
// there): it reads as the default, stays stored as it was for inspection, and the next write
// replaces it.
void ReportDamaged(const std::string& key, const std::string& text, const char* what) {
    engine::Log::Error("PrefManager: \"" + key + "\" holds \"" + text + "\", which is not " + what +
                       "; reading the default");
}

}  // namespace

void PrefManager::SetInt(const char* key, int val) { PlayerPrefs::SetInt(key, val); }
int PrefManager::GetInt(const char* key, int defVal) { return PlayerPrefs::GetInt(key, defVal); }
void PrefManager::SetString(const std::string& key, const std::string& val) { PlayerPrefs::SetString(key, val); }
std::string PrefManager::GetString(const std::string& key, const std::string& def) {
    return PlayerPrefs::GetString(key, def);
}

std::optional<int64_t> PrefManager::ParseLong(const std::string& text) {
    if (text.empty() || text[0] == '+') return std::nullopt;
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string PrefManager::FormatLong(int64_t value) { return std::to_string(value); }

void PrefManager::SetLong(const char* key, int64_t val) { PlayerPrefs::SetString(key, FormatLong(val)); }

int64_t PrefManager::GetLong(const char* key, int64_t def) {
    const std::string text = PlayerPrefs::GetString(key, FormatLong(def));
    if (const auto value = ParseLong(text)) return *value;
    ReportDamaged(key, text, "a whole number");
    return def;
}

int64_t PrefManager::StorableTicks(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, MAX_TICKS); }

int64_t PrefManager::NowTicks() { return StorableTicks(engine::Engine::Current().WallClock().NowTicks()); }

// Only what GetDateTicks reads back is written: a date past the last day would read as the
// default, and a quiz won then could be won again.
void PrefManager::SetDateTicks(const char* key, int64_t ticks) { SetLong(key, StorableTicks(ticks)); }

int64_t PrefManager::GetDateTicks(const char* key, int64_t defTicks) {
    const std::string text = PlayerPrefs::GetString(key, FormatLong(defTicks));
    const auto value = ParseLong(text);
    if (value && *value >= 0 && *value <= MAX_TICKS) return *value;
    ReportDamaged(key, text, "a date");
    return defTicks;
}

void PrefManager::SetDate(const char* key, const engine::DateTime& val) { SetDateTicks(key, val.ToTicks()); }

engine::DateTime PrefManager::GetDate(const char* key, const engine::DateTime& def) {
    return engine::DateTime::FromTicks(GetDateTicks(key, def.ToTicks()));
}

void PrefManager::SetBool(const char* key, bool val) { PlayerPrefs::SetInt(key, val ? 1 : 0); }
bool PrefManager::GetBool(const char* key, bool def) { return PlayerPrefs::GetInt(key, def ? 1 : 0) == 1; }
bool PrefManager::HasKey(const char* key) { return PlayerPrefs::HasKey(key); }
void PrefManager::Clear() { PlayerPrefs::DeleteAll(); }

}  // namespace game
