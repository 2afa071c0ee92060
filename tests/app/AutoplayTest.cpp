// The real wordgame executable plays a whole random game with its bot, headless, and the
// stored progress shows the outcome.
#include <gtest/gtest.h>


#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fstream>
#include <nlohmann/json.hpp>

#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

using GameRun = wgtest::Result;
GameRun Wordgame(const std::string& args) { return wgtest::RunGame(args); }
fs::path FreshDir(const std::string& name) { return wgtest::FreshDir("autoplay-" + name); }

std::map<std::string, std::string> Prefs(const fs::path& dataDir) {
    const GameRun r = Wordgame("--print-prefs --data-dir " + dataDir.string());
    std::map<std::string, std::string> values;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);)
        if (const auto eq = line.find('='); eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
    return values;
}

// The words whose last letter completed them, from the right-letter log lines.
std::vector<std::string> CompletedWords(const std::string& output) {
    std::vector<std::string> words;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const auto target = line.find(" Target:");
        if (line.find("Elapsed:") == std::string::npos || target == std::string::npos ||
            line.find(" correct:True ") == std::string::npos)
            continue;
        const auto end = line.find(' ', target + 8);
        words.push_back(line.substr(target + 8, end - target - 8));
    }
    return words;
}

int RewardPerWord() {
    std::ifstream in(std::string(WG_SOURCE_DIR) + "/content/Main.json");
    return nlohmann::json::parse(in).at("_coinRewardForWord").get<int>();
}

// The authored daily reward amounts, as ",10,15,...," for a search by ",N,".
std::string DailyRewards() {
    std::ifstream in(std::string(WG_SOURCE_DIR) + "/content/GameSettings.json");
    const nlohmann::json settings = nlohmann::json::parse(in);
    std::string list = ",";
    for (int v : settings.at("_dailyRewardSetting").at("rewards")) list += std::to_string(v) + ",";
    return list;
}

int CoinsFor(const std::map<std::string, std::string>& prefs) {
    const auto it = prefs.find("Coins");
    return it == prefs.end() ? 0 : std::stoi(it->second);
}

// ",n," as the daily rewards' list is searched for it.
std::string Listed(int n) {
    std::string text(1, ',');
    text += std::to_string(n);
    text += ',';
    return text;
}

TEST(Autoplay, TheBotWinsTheFirstRandomLevelAndTheProgressIsStored) {
    const fs::path d = FreshDir("win");
    const GameRun r = Wordgame("--headless --autoplay --seed 1 --games 1 --frames 7200 --data-dir " + d.string());
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("Game won: level 1, 4 of 4 words"), std::string::npos) << r.output;
    EXPECT_EQ(CompletedWords(r.output).size(), 4u) << r.output;
    const auto prefs = Prefs(d);
    EXPECT_EQ(prefs.count("Level_") ? prefs.at("Level_") : "", "2");
    // The first run's daily reward, collected in the menu first, and the four words.
    EXPECT_EQ(prefs.count("PendingRewardValue") ? prefs.at("PendingRewardValue") : "", "-1") << "collected";
    const int daily = CoinsFor(prefs) - 4 * RewardPerWord();
    EXPECT_NE(DailyRewards().find(Listed(daily)), std::string::npos) << daily << " is not an authored daily reward";
    fs::remove_all(d);
}

TEST(Autoplay, AMistakeAfterThreeRightLettersLosesAndTheLevelStays) {
    const fs::path d = FreshDir("lose");
    const GameRun r = Wordgame("--headless --autoplay=mistake-after:3 --seed 1 --games 1 --frames 3600 --data-dir " + d.string());
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("Game lost: level 1"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Game won"), std::string::npos);
    const auto prefs = Prefs(d);
    EXPECT_EQ(prefs.count("Level_") ? prefs.at("Level_") : "1", "1");
    fs::remove_all(d);
}

// Level after level without a restart: each next level is loaded by the last one's result.
TEST(Autoplay, ThreeGamesInARowPlayThreeLevelsAndTheRunEndsOnItsOwn) {
    const fs::path d = FreshDir("games");
    const GameRun r = Wordgame("--headless --autoplay --seed 1 --games 3 --frames 40000 --data-dir " + d.string());
    ASSERT_EQ(r.status, 0) << r.output;
    for (const char* line : {"Game won: level 1,", "Game won: level 2,", "Game won: level 3,"})
        EXPECT_NE(r.output.find(line), std::string::npos) << line;
    EXPECT_EQ(r.output.find("Game won: level 4"), std::string::npos) << "it stopped after three";
    const auto prefs = Prefs(d);
    EXPECT_EQ(prefs.count("Level_") ? prefs.at("Level_") : "", "4");
    EXPECT_EQ(prefs.count("TOTAL_GAME_COUNT") ? prefs.at("TOTAL_GAME_COUNT") : "", "3");
    // The first menu's daily reward, and every word (the last word's coins landed before the end).
    const int daily = CoinsFor(prefs) - static_cast<int>(CompletedWords(r.output).size()) * RewardPerWord();
    EXPECT_NE(DailyRewards().find(Listed(daily)), std::string::npos)
        << daily << " is not an authored daily reward";
    fs::remove_all(d);
}

TEST(Autoplay, AfterALossTheBotRestartsTheSameLevel) {
    const fs::path d = FreshDir("restart");
    const GameRun r = Wordgame("--headless --autoplay=mistake-after:3 --seed 1 --games 2 --frames 20000 --data-dir " +
                               d.string());
    ASSERT_EQ(r.status, 0) << r.output;
    const auto first = r.output.find("Game lost: level 1,");
    ASSERT_NE(first, std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Game lost: level 1,", first + 1), std::string::npos) << r.output;
    const auto prefs = Prefs(d);
    EXPECT_EQ(prefs.count("TOTAL_GAME_COUNT") ? prefs.at("TOTAL_GAME_COUNT") : "", "2");
    fs::remove_all(d);
}

}  // namespace
