/*
 * Reports, exports and imports a player's stored progress without starting a game. Printing and
 * exporting share a read-only opening of the store that refuses a damaged or unreadable file.
 * Importing opens it for writing, and goes through a trial run, a backup, the real import and a
 * save, in that order.
 */
#include "ProgressTools.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/app/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "game/Game.h"

namespace app {

namespace {

// The store of `dataDir` untouched, or null after saying why it cannot be used.
std::unique_ptr<engine::FilePrefStore> OpenForReading(const std::string& dataDir) {
    auto store = std::make_unique<engine::FilePrefStore>(dataDir, engine::FilePrefStore::Access::ReadOnly);
    // Either text being non-empty rules the store out; the message prefers the unreadable reason
    // and falls back on the damage.
    if (!store->Unreadable().empty() || !store->Damage().empty()) {
        std::fprintf(stderr, "wordgame: preferences file %s cannot be used (%s)\n", store->Path().c_str(),
                     (store->Unreadable().empty() ? store->Damage() : store->Unreadable()).c_str());
        return nullptr;
    }
    return store;
}

}  // namespace

int PrintStats(const std::string& dataDir, int64_t nowTicks) {
    auto store = OpenForReading(dataDir);
    if (!store) return 1;
    engine::Log::SetQuiet(true);
    engine::EngineConfig config;
    // The engine takes over the store here, so the local pointer is null from now on.
    config.prefs = std::move(store);
    if (nowTicks >= 0) config.clock = std::make_unique<engine::FakeClock>(nowTicks);
    engine::Engine e(std::move(config));
    std::fputs(game::StatsReport(e).c_str(), stdout);
    return 0;
}

int ExportProgress(const std::string& dataDir, const std::string& file) {
    const auto store = OpenForReading(dataDir);
    if (!store) return 1;
    std::string error;
    if (!game::WriteProgressCode(file, *store, error)) {
        std::fprintf(stderr, "wordgame: %s\n", error.c_str());
        return 1;
    }
    std::printf("progress exported to %s\n", file.c_str());
    return 0;
}

int ImportProgress(const std::string& dataDir, const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Asked of the stream itself, because an empty file and one that did not open both leave the
    // text empty. An empty file goes on to the code check below.
    if (!in.is_open()) {
        std::fprintf(stderr, "wordgame: cannot read %s\n", file.c_str());
        return 2;
    }
    // Check the code before anything is touched.
    std::string summary, error;
    // A throwaway store in memory takes the trial import, so a bad code is turned down before the
    // real store is even opened.
    engine::MemoryPrefStore probe;
    if (!game::ImportProgress(text.str(), probe, summary, error)) {
        std::fprintf(stderr, "wordgame: %s: %s Nothing was changed.\n", file.c_str(), error.c_str());
        return 2;
    }
    engine::FilePrefStore store(dataDir);
    // Tested before the backup and the import, so a store that cannot save is left as it was.
    if (store.SavesFail()) {
        std::fprintf(stderr, "wordgame: %s; nothing was imported\n", store.SaveProblem().c_str());
        return 1;
    }
    // The progress being replaced is kept as a code of its own, so the import can be undone.
    const std::string kept = game::KeepProgressBackup(dataDir, store, error);
    if (kept.empty()) {
        std::fprintf(stderr, "wordgame: %s; nothing was imported\n", error.c_str());
        return 1;
    }
    game::ImportProgress(text.str(), store, summary, error);
    // Success is reported only once the save went through; a failure here comes after the backup
    // was made.
    if (!store.Save()) {
        std::fprintf(stderr, "wordgame: the imported progress could not be saved (%s)\n", store.SaveProblem().c_str());
        return 1;
    }
    std::printf("progress imported: %s\nthe progress it replaced is kept in %s\n", summary.c_str(), kept.c_str());
    return 0;
}

}  // namespace app
