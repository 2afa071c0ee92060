// The stored progress as "key=value" lines, sorted by key, for people looking at a device's
// data. Every byte shows: a line feed, tab or backslash is written \n, \t or \\, other
// controls and bytes that are not UTF-8 text as \xHH, and an '=' inside a key as \x3D, so each
// line holds exactly one key and its value.
#pragma once

#include <string>

#include "engine/storage/PrefStore.h"

namespace game {

std::string DumpPrefs(const engine::PrefStore& store);

// What `--print-prefs` says about the store in `dataDir`, found without changing any file: the
// values on `out`; on `err` the damage of the file (then `status` is 1 and `out` empty) and
// any damaged file an earlier run kept aside.
struct StoredPrefsReport {
    std::string out;
    std::string err;
    int status = 0;
};
StoredPrefsReport ReportStoredPrefs(const std::string& dataDir);

}  // namespace game
