// The real executable's first moments as a player meets them, read from its --verbose lines:
// the start-up scene, the menu behind the loading screen half a second in, the daily reward
// drawn once and kept; and the flags that start the wall clock and choose the stand-in ads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "RunGame.h"

namespace fs = std::filesystem;

namespace {

// The frame of the first verbose line containing `text`, or -1.
long FrameOf(const std::string& output, const std::string& text) {
    std::istringstream lines(output);
    static const std::regex frame(R"(frame (\d+): )");
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (line.find(text) != std::string::npos && std::regex_search(line, m, frame)) return std::stol(m[1]);
    }
    return -1;
}

std::string PrefValue(const fs::path& dataDir, const std::string& key) {
    const wgtest::Result r = wgtest::RunGame("--print-prefs --data-dir " + dataDir.string());
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
}

std::vector<int> AuthoredRewards() {
    std::ifstream in(std::string(WG_SOURCE_DIR) + "/content/GameSettings.json");
    return nlohmann::json::parse(in).at("_dailyRewardSetting").at("rewards").get<std::vector<int>>();
}

}  // namespace

TEST(StartupRun, TheMenuLoadsBehindTheLoadingScreenAndTheDailyRewardIsDrawnOnceAndKept) {
    const fs::path d = wgtest::FreshDir("startup");
    const wgtest::Result first = wgtest::RunGame("--headless --frames 120 --verbose --data-dir " + d.string());
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(FrameOf(first.output, "Scene \"Startup\" loads"), 0) << first.output;
    const long shown = FrameOf(first.output, "Panel LoadingPanel shown");
    EXPECT_NEAR(shown, 30, 2) << "half a second in\n" << first.output;
    const long menu = FrameOf(first.output, "Scene \"MainMenu\" loads behind the loading screen");
    EXPECT_GT(menu, shown) << first.output;
    EXPECT_LT(menu, shown + 30) << first.output;
    EXPECT_GT(FrameOf(first.output, "Panel LoadingPanel hidden"), menu) << first.output;

    const std::string amount = PrefValue(d, "PendingRewardValue");
    ASSERT_FALSE(amount.empty());
    const std::vector<int> rewards = AuthoredRewards();
    EXPECT_NE(std::find(rewards.begin(), rewards.end(), std::stoi(amount)), rewards.end()) << amount;
    EXPECT_GE(FrameOf(first.output, "Daily reward drawn: " + amount + " coins"), menu);

    const wgtest::Result second = wgtest::RunGame("--headless --frames 120 --verbose --data-dir " + d.string());
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(FrameOf(second.output, "Daily reward drawn"), -1) << "the kept amount is read, not drawn again";
    EXPECT_GT(FrameOf(second.output, "Daily reward waiting: " + amount + " coins"), 0) << second.output;
    EXPECT_EQ(PrefValue(d, "PendingRewardValue"), amount);
    fs::remove_all(d);
}

TEST(StartupRun, TheClockStartsWhereNowSaysAndCoinChangesAreFollowed) {
    const fs::path d = wgtest::FreshDir("now");
    // A won daily quiz stores its day: the clock's, not the machine's.
    const wgtest::Result r = wgtest::RunGame("--headless --daily --autoplay --seed 3 --games 1 --frames 12000 --verbose --now "
                                             "2031-07-04T10:00 --data-dir " + d.string());
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_NE(r.output.find("Game won: daily quiz"), std::string::npos) << r.output;
    EXPECT_GT(FrameOf(r.output, "Coins: "), 0) << r.output;
    const std::string day = PrefValue(d, "DailyQuiz");
    ASSERT_FALSE(day.empty());
    // 4 July 2031 10:00 local time in ticks, and the 200 s of frames the run may take.
    const long long start = 640764864000000000LL + 10LL * 3600 * 10000000;
    const long long won = std::stoll(day);
    EXPECT_GT(won, start) << "the clock ran on from the moment given";
    EXPECT_LE(won, start + 200LL * 10000000);
    fs::remove_all(d);
}

TEST(StartupRun, AdsModeIsOneOfFour) {
    const wgtest::Result r = wgtest::RunGame("--headless --frames 1 --ads=maybe");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("--ads takes ready, none, fail or skip"), std::string::npos) << r.output;
}
