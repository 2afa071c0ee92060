// The whole progress store as a short text code, to move a player's progress to another device
// or browser by pasting or typing it, or as the content of a file. The code is "WR", a version
// digit, and the data with a checksum, in groups of five characters from an alphabet without
// look-alikes (no I, L, O or U); case does not matter. A damaged, truncated or foreign code is
// refused, never half read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/PrefStore.h"

namespace game::ProgressCode {

std::string Encode(const std::vector<engine::PrefStore::Entry>& entries);
// The entries of `code`; false with a player-readable `error` when it is not a sound code.
bool Decode(std::string_view code, std::vector<engine::PrefStore::Entry>& out, std::string& error);
// What a code holds, for the player to see before replacing anything, such as
// "Level 12 in Animals · 340 diamonds · streak 5".
std::string Summary(const std::vector<engine::PrefStore::Entry>& entries);
// Replaces every value of `store` with `entries`.
void Replace(engine::PrefStore& store, const std::vector<engine::PrefStore::Entry>& entries);
// Writes `store`'s code and a line feed to `path`, whole or not at all; false with `error`.
bool WriteFile(const std::string& path, const engine::PrefStore& store, std::string& error);
// Keeps `store` as a code file of its own in `dataDir` (progress-before-import-N.txt, the first
// free N), so an import can be undone by importing it. The file's path, or "" with `error`.
std::string KeepBackup(const std::string& dataDir, const engine::PrefStore& store, std::string& error);

}  // namespace game::ProgressCode
