/*
 * Measures the panel's word text with the real font and checks how its content file is refused.
 * The first two tests build the panel on a bare canvas, set texts and compare their preferred
 * widths with the pill, the screen and the mean capital width used by the content check. The last
 * one gives the harness a content folder of its own with a damaged file and reads the error thrown
 * while the panel is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "testsupport/Harness.h"
#include "engine/core/Errors.h"
#include "engine/ui/Canvas.h"
#include "game/hud/GamePlayPanel.h"
#include "game/content/Categories.h"
#include "game/content/PlayLimits.h"
#include "game/progress/ResourceManager.h"
#include "game/templates/GamePlayPanelTemplate.h"

using game::GamePlayPanel;

namespace {

engine::GameObject& MakeCanvas(engine::Harness& h) {
    return h.GetEngine().CreateGameObject("Canvas")->AddComponent<engine::Canvas>()->GetGameObject();
}

}  // namespace

// Every word the game can draw fits its pill at rest and the screen when presented.
TEST(GamePlayPanelLayout, EveryCategoryWordFitsThePillAndTheScreen) {
    engine::Harness h;
    GamePlayPanel* panel = game::BuildGamePlayPanel(MakeCanvas(h));
    h.Step();
    engine::Text* text = panel->WordTxt();
    // The pill's laid-out width, read after a frame has run.
    const float pill = engine::RectTransform::Of(panel->WordImg()->GetGameObject()).Size().x;
    size_t longest = 0;
    for (const game::Category& category : *game::ResourceManager::Categories())
        for (std::string word : category.words) {
            // Works on a copy of the word, leaving the shared categories alone. The unsigned char
            // matters: toupper is undefined for negative values.
            std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::toupper(c); });
            longest = std::max(longest, word.size());
            text->SetText(word);
            const float width = text->PreferredWidth();
            // Leaves 6 % of the pill free, 3 % on each side of a centred word.
            EXPECT_LE(width, pill * 0.94f) << word;
            // Presented words are enlarged by a scale that depends on their length. At 1.3 for
            // twelve letters, the width at rest may be at most 1080 x 0.94 / 1.3, about 781.
            EXPECT_LE(width * GamePlayPanel::TargetCenterScale(word.size()), 1080.0f * 0.94f) << word;
        }
    // Twelve wide capitals fit too, for words yet to come.
    text->SetText("WWWWWWWWWWWW");
    // Held to the full screen only, not to the pill or the margin.
    EXPECT_LE(text->PreferredWidth() * GamePlayPanel::TargetCenterScale(12), 1080.0f) << "longest now " << longest;
}

// The content check sizes the pill for the longest word by the font's mean capital, which it
// cannot measure itself: the game font's must not be wider.
TEST(GamePlayPanelLayout, TheContentChecksMeanCapitalIsTheGameFonts) {
    engine::Harness h;
    GamePlayPanel* panel = game::BuildGamePlayPanel(MakeCanvas(h));
    h.Step();
    engine::Text* text = panel->WordTxt();
    text->SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Average width per letter in ems: 1300 pixels at font size 80 would give 1300 / 26 / 80 =
    // 0.625.
    const float mean = text->PreferredWidth() / 26.0f / text->FontSize();
    EXPECT_LE(mean, game::PlayLimits::MEAN_CAPITAL_EM);
    EXPECT_GT(mean, game::PlayLimits::MEAN_CAPITAL_EM * 0.95f) << "the check would ask for a wider pill than it needs";
}

TEST(GamePlayPanelLayout, BadContentNamesTheFileAndEveryPlace) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "panel-bad-content";
    // A folder left by an earlier run is accepted, and its file is overwritten below.
    std::filesystem::create_directories(dir);
    nlohmann::json doc;
    std::ifstream(engine::Harness::DefaultContentDir() + "/GamePlayPanel.json") >> doc;
    doc["colors"]["success"] = "green";
    // Braces starting with numbers build an array of two arrays here, not an object.
    doc["curves"]["targetWordEnter"] = {{0, 1}, {0.5, 0}};
    doc["wordGroup"].erase("fontSize");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // harness reads it.
    std::ofstream(dir / "GamePlayPanel.json") << doc.dump(2);

    engine::HarnessOptions options;
    options.contentDir = dir.string();
    engine::Harness h(std::move(options));
    try {
        game::BuildGamePlayPanel(MakeCanvas(h));
        // Without this, a build that throws nothing would pass.
        ADD_FAILURE() << "bad content was accepted";
    } catch (const engine::FormatError& e) {
        const std::string what = e.what();
        // One exception must name all three damaged places, so the reader has to collect problems
        // instead of stopping at the first.
        EXPECT_NE(what.find("GamePlayPanel.json: colors.success"), std::string::npos) << what;
        EXPECT_NE(what.find("curves.targetWordEnter[1]"), std::string::npos) << what;
        EXPECT_NE(what.find("wordGroup.fontSize"), std::string::npos) << what;
    }
    std::filesystem::remove_all(dir);
}
