// The command line's tools for a player's progress: --print-stats, --export-progress and
// --import-progress. Each returns the exit status and reports on standard output and error.
#pragma once

#include <cstdint>
#include <string>

namespace app {

// `nowTicks` < 0: the system clock's local time.
int PrintStats(const std::string& dataDir, int64_t nowTicks);
int ExportProgress(const std::string& dataDir, const std::string& file);
// Keeps the replaced progress as a code file beside the store first, and says where.
int ImportProgress(const std::string& dataDir, const std::string& file);

}  // namespace app
