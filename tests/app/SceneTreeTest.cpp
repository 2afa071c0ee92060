// The game's scenes as `wordgame --print-scene` prints them, kept in tests/scenes/NAME.tree, so a
// change to a scene shows up in review as a readable diff of its tree. A scene changed on
// purpose: regenerate the kept trees with WG_UPDATE_SCENE_TREES=1 and commit them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "KeptText.h"
#include "RunGame.h"

namespace {

const std::string TREES = std::string(WG_SOURCE_DIR) + "/tests/scenes/";

std::vector<std::string> ListedScenes() {
    const wgtest::Result r = wgtest::RunGame("--list-scenes");
    EXPECT_EQ(r.status, 0) << r.output;
    std::vector<std::string> names;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) names.push_back(line);
    return names;
}

// Every scene the game lists, so a new scene cannot be left without a kept tree.
TEST(SceneTree, EveryListedScenePrintsAsKept) {
    const std::vector<std::string> names = ListedScenes();
    ASSERT_FALSE(names.empty());
    const bool update = std::getenv("WG_UPDATE_SCENE_TREES") != nullptr;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const wgtest::Result r = wgtest::RunGame("--print-scene " + name);
        ASSERT_EQ(r.status, 0) << r.output;
        const std::string path = TREES + name + ".tree";
        if (update) {
            std::ofstream(path) << r.output;
            continue;
        }
        const std::string kept = wgtest::ReadKept(path);
        // Only the first difference: the whole tree would drown it.
        EXPECT_TRUE(kept == r.output) << "The scene \"" << name << "\" no longer prints as " << path
                                      << " keeps it, at " << wgtest::FirstDifference(kept, r.output)
                                      << "\nIf the change is meant, regenerate the kept trees with\n"
                                         "  WG_UPDATE_SCENE_TREES=1 ctest -R SceneTree\n"
                                         "and commit them with the change.";
    }
    // A kept tree of a scene the game no longer has would go on passing unread.
    for (const auto& entry : std::filesystem::directory_iterator(TREES)) {
        const std::string scene = entry.path().stem().string();
        EXPECT_NE(std::find(names.begin(), names.end(), scene), names.end())
            << entry.path() << " keeps the tree of a scene --list-scenes does not list";
    }
    if (update) GTEST_SKIP() << "wrote the trees in " << TREES;
}

TEST(SceneTreeCommand, UnknownSceneIsRefusedWithItsName) {
    const wgtest::Result r = wgtest::RunGame("--print-scene NoSuchScene");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("no scene named \"NoSuchScene\""), std::string::npos) << r.output;
}

}  // namespace
