// Shared set-up for the progress tests: a fresh harness per case, the static event lists and
// the game request reset afterwards so nothing leaks into the next case.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "testsupport/Harness.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"

namespace progress_tests {

// A whole content folder: the shipped files with those of the named fixture laid over them, and
// any further files given as name → text. Fresh per call, so a test sees only its own changes.
inline std::string ContentDirWith(const std::string& fixture, const std::map<std::string, std::string>& files = {}) {
    namespace fs = std::filesystem;
    struct Folders {
        std::vector<fs::path> made;
        ~Folders() {
            std::error_code ec;
            for (const fs::path& d : made) fs::remove_all(d, ec);
        }
    };
    static Folders s_folders;
    static int s_count = 0;
    const fs::path dir = fs::temp_directory_path() /
                         ("wg-content-" + std::to_string(::getpid()) + "-" + std::to_string(++s_count) + "-" + fixture);
    fs::remove_all(dir);
    fs::create_directories(dir);
    s_folders.made.push_back(dir);
    for (const auto& entry : fs::directory_iterator(std::string(WG_SOURCE_DIR) + "/content"))
        fs::copy_file(entry.path(), dir / entry.path().filename());
    if (!fixture.empty())
        for (const auto& entry : fs::directory_iterator(std::string(WG_SOURCE_DIR) + "/tests/fixtures/content/" + fixture))
            fs::copy_file(entry.path(), dir / entry.path().filename(), fs::copy_options::overwrite_existing);
    for (const auto& [name, text] : files) std::ofstream(dir / name, std::ios::binary) << text;
    return dir.string();
}
inline std::string FixtureDir(const std::string& name) { return ContentDirWith(name); }

class ProgressTest : public ::testing::Test {
protected:
    engine::Harness& Start(engine::HarnessOptions options = {}) {
        options.loadFonts = false;
        harness.reset();  // one at a time: log captures and the current engine nest
        harness = std::make_unique<engine::Harness>(std::move(options));
        return *harness;
    }
    engine::Harness& Start(const engine::DateTime& now) {
        engine::HarnessOptions o;
        o.now = now;
        return Start(std::move(o));
    }
    std::unique_ptr<engine::Harness> harness;
};

}  // namespace progress_tests
