// The preference store with long, date and bool values on top of its ints and texts. Longs
// are decimal text; dates are the decimal tick count of local time (100 ns since 1 January of
// year 1), so 1 January 2020 00:00:00 is 637134336000000000; bools are the ints 1 and 0.
// A long or date whose stored text is damaged reads as the default and is reported in the log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace game {

class PrefManager {
public:
    static void SetInt(const char* key, int val);
    static int GetInt(const char* key, int defVal = 0);
    static void SetString(const std::string& key, const std::string& val);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetLong(const char* key, int64_t val);
    static int64_t GetLong(const char* key, int64_t def = 0);
    static void SetDate(const char* key, const engine::DateTime& val);
    static engine::DateTime GetDate(const char* key, const engine::DateTime& def = {});
    static void SetBool(const char* key, bool val);
    static bool GetBool(const char* key, bool def = false);
    static bool HasKey(const char* key);
    static void Clear();
    // Keys are taken as plain pointers, so that a key constant is one value at each use; keys
    // made at run time ("<prefix> + id") come through these.
    static void SetInt(const std::string& key, int val) { SetInt(key.c_str(), val); }
    static int GetInt(const std::string& key, int defVal = 0) { return GetInt(key.c_str(), defVal); }
    static void SetBool(const std::string& key, bool val) { SetBool(key.c_str(), val); }
    static bool GetBool(const std::string& key, bool def = false) { return GetBool(key.c_str(), def); }
    static bool HasKey(const std::string& key) { return HasKey(key.c_str()); }

    // The tick form of dates, for callers that compute with them. Dates are stored within the
    // range they read back in (1 January of year 1 to the last tick of 9999), so one outside it
    // is written as the nearer end.
    static int64_t StorableTicks(int64_t ticks);
    // The wall clock's local now, within that range: what a date written now reads back as.
    static int64_t NowTicks();
    static void SetDateTicks(const char* key, int64_t ticks);
    static int64_t GetDateTicks(const char* key, int64_t defTicks = 0);

    // Decimal text of a signed 64-bit number: an optional minus sign and digits, nothing else.
    static std::optional<int64_t> ParseLong(const std::string& text);
    static std::string FormatLong(int64_t value);
};

}  // namespace game
