// The stored progress as "key=value" lines, sorted by key, for people looking at a device's
// data. A line feed or backslash inside a value is written as \n or \\ so each key stays on one line.
#pragma once

#include <string>

#include "engine/storage/PrefStore.h"

namespace game {

std::string DumpPrefs(const engine::PrefStore& store);

}  // namespace game
