// What --record keeps of how the game was started, and how --replay starts it the same way:
// the command line's game options and the stored progress from the record.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "CommandLine.h"
#include "InputRecord.h"

namespace engine {
class Engine;
class PrefStore;
}  // namespace engine

namespace app {

// The record being written; closed at the end of the run.
class RecordFile {
public:
    RecordFile() = default;
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    bool Open(const std::string& path, std::string& error);
    std::FILE* Get() const { return _file; }

private:
    std::FILE* _file = nullptr;
};

// The seed, screen and what was asked, as the record holds them.
void TakeRecordedLaunch(const InputRecord& record, CommandLine& cl);
// The head of a record of this run, the engine made but no scene loaded yet.
InputRecord RecordedLaunch(const CommandLine& cl, uint64_t seed, engine::Engine& engine);
// The store a replay plays on, holding the recorded progress: in memory, or in `dataDir` when
// one is given and holds no progress yet (a replay never overwrites a player's own).
std::unique_ptr<engine::PrefStore> ReplayPrefs(const std::string& dataDir, const InputRecord& record,
                                               std::string& error);

}  // namespace app
