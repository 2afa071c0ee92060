// Shared set-up for the progress tests: a fresh harness per case, the static event lists and
// the game request reset afterwards so nothing leaks into the next case.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Harness.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"

namespace progress_tests {

inline std::string FixtureDir(const std::string& name) { return std::string(WG_SOURCE_DIR) + "/tests/fixtures/content/" + name; }

class ProgressTest : public ::testing::Test {
protected:
    void TearDown() override {
        game::ResourceManager::ResetForTests();
        MyGame::GameManager::ResetForTests();
    }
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
