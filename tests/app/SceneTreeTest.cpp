// The game's scenes as `wordgame --print-scene` prints them, kept in tests/scenes/NAME.tree, so a
// change to a scene shows up in review as a readable diff of its tree. A scene changed on
// purpose: regenerate the kept trees with WG_UPDATE_SCENE_TREES=1 and commit them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "KeptText.h"
#include "RunGame.h"

namespace {

const std::string TREES = std::string(WG_SOURCE_DIR) + "/tests/scenes/";

class SceneTree : public ::testing::TestWithParam<const char*> {};

TEST_P(SceneTree, PrintsAsKept) {
    const std::string name = GetParam();
    const wgtest::Result r = wgtest::RunGame("--print-scene " + name);
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string path = TREES + name + ".tree";
    if (std::getenv("WG_UPDATE_SCENE_TREES")) {
        std::ofstream(path) << r.output;
        GTEST_SKIP() << "wrote " << path;
    }
    const std::string kept = wgtest::ReadKept(path);
    // Only the first difference: the whole tree would drown it.
    EXPECT_TRUE(kept == r.output) << "The scene \"" << name << "\" no longer prints as " << path << " keeps it, at "
                                  << wgtest::FirstDifference(kept, r.output)
                                  << "\nIf the change is meant, regenerate the kept trees with\n"
                                     "  WG_UPDATE_SCENE_TREES=1 ctest -R SceneTree\n"
                                     "and commit them with the change.";
}

INSTANTIATE_TEST_SUITE_P(GameScenes, SceneTree, ::testing::Values("Startup", "MainMenu", "Main"));

TEST(SceneTreeCommand, UnknownSceneIsRefusedWithItsName) {
    const wgtest::Result r = wgtest::RunGame("--print-scene NoSuchScene");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("no scene named \"NoSuchScene\""), std::string::npos) << r.output;
}

}  // namespace
