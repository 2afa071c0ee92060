/*
 * Carries a run's starting conditions between the command line, the engine and a record. Recording
 * gathers them into a head before the first frame; replaying copies the launch options back and
 * fills a fresh store with the recorded preferences.
 */
#include "RecordedLaunch.h"

#include <cerrno>
#include <cstring>

#include "engine/app/Engine.h"
#include "engine/storage/PrefStore.h"

namespace app {

RecordFile::~RecordFile() {
    // The file may never have been opened, and fclose must not be given null.
    if (_file) std::fclose(_file);
}

bool RecordFile::Open(const std::string& path, std::string& error) {
    // Mode "w" empties a file that already exists at this path.
    _file = std::fopen(path.c_str(), "w");
    if (!_file) error = "cannot write the record " + path + ": " + std::strerror(errno);
    return _file != nullptr;
}

void TakeRecordedLaunch(const InputRecord& record, CommandLine& cl) {
    cl.seed = record.seed;
    // Marks the seed as chosen, as if it had been given on the command line.
    cl.seedGiven = true;
    cl.width = record.width;
    cl.height = record.height;
    cl.scene = record.scene;
    cl.category = record.category;
    cl.daily = record.daily;
    cl.continueGame = record.continueGame;
    cl.ads = record.ads;
}

InputRecord RecordedLaunch(const CommandLine& cl, uint64_t seed, engine::Engine& engine) {
    InputRecord head;
    head.seed = seed;
    head.clock = engine.WallClock().NowTicks();
    head.width = engine.ScreenWidth();
    head.height = engine.ScreenHeight();
    head.scene = cl.scene;
    head.category = cl.category;
    head.daily = cl.daily;
    head.continueGame = cl.continueGame;
    head.ads = cl.ads;
    head.prefs = StoredPrefs(engine.Prefs());
    return head;
}

std::unique_ptr<engine::PrefStore> ReplayPrefs(const std::string& dataDir, const InputRecord& record,
                                               std::string& error) {
    std::unique_ptr<engine::PrefStore> store;
    if (dataDir.empty()) {
        store = std::make_unique<engine::MemoryPrefStore>();
    } else {
        auto file = std::make_unique<engine::FilePrefStore>(dataDir);
        // Damage or an unreadable file counts as existing progress too, since the dump alone could
        // look empty then. Refusing returns null with the reason in error, before anything is
        // restored.
        if (!file->Dump().empty() || !file->Damage().empty() || !file->Unreadable().empty()) {
            error = "--replay starts from the recorded progress, and " + dataDir +
                    " already holds progress: give it an empty --data-dir";
            return nullptr;
        }
        store = std::move(file);
    }
    RestorePrefs(record.prefs, *store);
    return store;
}

}  // namespace app
