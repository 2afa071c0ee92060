// The game scene's authored values: bad ones are refused with the file and the place named,
// and the scene is not half built from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "testsupport/Harness.h"
#include "engine/core/Errors.h"
#include "game/gameplay/LevelManager.h"
#include "game/progress/GameManager.h"
#include "game/progress/ResourceManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MainScene.h"
#include "game/common/AudioManager.h"
#include "tests/game/RunStatics.h"

namespace game::level_test {
namespace {

namespace fs = std::filesystem;

// The shipped content with Main.json replaced.
class BadMainContent : public ::testing::Test {
protected:
    void TearDown() override {
        fs::remove_all(dir);
    }
    // The folder name is the same for each test in a process, so whatever an earlier one left is
    // removed before the copy. The stream is a temporary that closes at the end of its statement,
    // so the new Main.json is complete on disk before a harness reads it.
    engine::HarnessOptions With(const std::string& mainJson) {
        fs::remove_all(dir);
        fs::copy(engine::Harness::DefaultContentDir(), dir, fs::copy_options::recursive);
        std::ofstream(dir / "Main.json") << mainJson;
        engine::HarnessOptions o;
        o.contentDir = dir.string();
        o.loadFonts = false;
        return o;
    }
    // The process id keeps test processes that run at the same time out of each other's copies.
    const fs::path dir = fs::temp_directory_path() / ("wg-main-content-" + std::to_string(::getpid()));
};

TEST_F(BadMainContent, EveryProblemIsNamedWithTheFileAndThePlace) {
    engine::Harness h(With(R"({
        "_minAndMaxSpeed": [3, 1], "cameraSpeed": 0, "_coinRewardForWord": "five",
        "tileSuccessEffect": {"colors": ["#FFF3B0", "gold"], "burstCount": 0, "lifetime": 0.5,
                              "speed": [1, 2], "size": [0.1], "gravity": 1}
    })"));
    try {
        MainScene::Settings::Default();
        FAIL() << "bad values were accepted";
    } catch (const engine::FormatError& e) {
        const std::string what = e.what();
        // One message must hold all the problems, so reading has to go on past the first. Indices
        // count from 0, which makes "gold" colors[1], and tileFailEffect is named because the JSON
        // leaves it out altogether.
        for (const char* place : {"Main.json", "_minAndMaxSpeed", "cameraSpeed", "_coinRewardForWord",
                                  "tileSuccessEffect.colors[1]", "tileSuccessEffect.burstCount",
                                  "tileSuccessEffect.size", "tileFailEffect"})
            EXPECT_NE(what.find(place), std::string::npos) << place << " in: " << what;
    }
}

TEST_F(BadMainContent, TheSceneIsNotBuiltFromThemAndTheErrorIsLogged) {
    // The speeds are in order this time; what is wrong is the keys left out. LoadSceneNow must not
    // throw for it: the error goes to the log.
    engine::Harness h(With(R"({"_minAndMaxSpeed": [1, 2]})"));
    RegisterGameScenes(h.GetEngine());
    h.GetEngine().LoadSceneNow(MainScene::NAME);
    EXPECT_EQ(LevelManager::Instance(), nullptr);
    EXPECT_TRUE(h.LogLines().ContainsError("Main.json"));
    h.Step(3);  // and the empty scene runs on
}

}  // namespace
}  // namespace game::level_test
