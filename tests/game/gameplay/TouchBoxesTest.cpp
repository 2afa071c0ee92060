// Touch boxes stay apart, so one tap reaches one tile: over a played field no two tiles' boxes
// overlap, the group templates keep to the geometry the content rule counts on, and a field
// whose boxes could overlap is refused by the content check.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/gameplay/FieldSettings.h"
#include "game/gameplay/Group.h"
#include "game/gameplay/TilesGenerator.h"
#include "game/gameplay/LevelManager.h"
#include "game/progress/GameManager.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MainScene.h"
#include "testsupport/Harness.h"
#include "tests/game/RunStatics.h"
#include "tests/game/progress/ProgressTestSupport.h"

namespace {

// Reads a content file from the source tree and returns it with the first occurrence of `from`
// replaced. The match is byte for byte, so reformatting the JSON counts as a miss: the test then
// fails here, and the unchanged text is returned so that the caller can go on.
std::string ShippedWith(const std::string& file, const std::string& from, const std::string& to) {
    std::ifstream in(std::string(WG_SOURCE_DIR) + "/content/" + file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(TouchBoxes, NoTwoTilesOfAPlayedFieldShareATouchPoint) {
    game_tests::RunStatics statics;
    engine::Harness h;
    game::RegisterGameScenes(h.GetEngine());
    MyGame::GameManager::SetLoadGameData({});
    h.GetEngine().LoadSceneNow(game::MainScene::NAME);
    const float touch = game::FieldSettings::Default()->touchSize;
    int pairs = 0;
    for (int second = 0; second < 30; ++second) {
        h.StepSeconds(1.0);
        // Positions are taken afresh each second from whatever the field then holds; null groups
        // and tiles are skipped.
        std::vector<engine::Vector3> at;
        for (const auto& group : game::LevelManager::Instance()->TileGenerator()->Tiles())
            if (group)
                for (const auto& tile : group->Tiles())
                    if (tile) at.push_back(tile->GetTransform().Position());
        for (size_t i = 0; i < at.size(); ++i)
            for (size_t j = i + 1; j < at.size(); ++j) {
                ++pairs;
                // Two squares of side `touch` centred on their tiles overlap only when the centres
                // are closer than that on both axes. The 1e-4 slack lets boxes that merely meet
                // pass despite float rounding: at a touch size of 1.05, a gap of 1.05 on one axis
                // is enough, whatever the other.
                const bool overlap = std::fabs(at[i].x - at[j].x) < touch - 1e-4f && std::fabs(at[i].y - at[j].y) < touch - 1e-4f;
                EXPECT_FALSE(overlap) << "tiles at (" << at[i].x << ", " << at[i].y << ") and (" << at[j].x << ", "
                                      << at[j].y << ")";
            }
    }
    // Without this, a field that stayed empty would compare nothing and pass.
    EXPECT_GT(pairs, 100) << "the field was not played";
}

TEST(TouchBoxes, AFieldWhoseBoxesCouldOverlapIsRefused) {
    struct Case {
        const char* from;
        const char* to;
        // A box exactly as wide as the room, 1.08, is still accepted; 1.25 is not.
        bool refused;
        // The room the message must quote, read only for refused cases. Lowering the range's start
        // to 1.2 leaves 1.2 - 2 x 0.21 = 0.78, less than the 1.05 box.
        const char* room;
    };
    // Staggered neighbours of two groups come 1.5 - 2 x 0.21 = 1.08 apart.
    for (const Case c : {Case{"\"touchSize\": 1.05", "\"touchSize\": 1.25", true, "1.08 apart"},
                         Case{"\"touchSize\": 1.05", "\"touchSize\": 1.08", false, ""},
                         Case{"\"tilesDistanceRange\": [1.5, 1.65]", "\"tilesDistanceRange\": [1.2, 1.65]", true,
                              "0.78 apart"}}) {
        SCOPED_TRACE(c.to);
        const std::string dir = progress_tests::ContentDirWith("", {{"Field.json", ShippedWith("Field.json", c.from, c.to)}});
        const auto problems = game::CheckGameContent(dir);
        bool touchProblem = false;
        for (const std::string& p : problems) touchProblem = touchProblem || p.find("Field.json: touchSize: touch boxes of") != std::string::npos;
        EXPECT_EQ(touchProblem, c.refused);
        if (c.refused) {
            // The edit must upset the touch rule and nothing else; the assertion also keeps
            // problems[0] from being read in an empty list.
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems[0].find(c.room), std::string::npos) << problems[0];
        }
    }
}

}  // namespace
