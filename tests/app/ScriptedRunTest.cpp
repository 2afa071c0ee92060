// The real wordgame executable driven from outside: scripted taps and keys through the input
// path a finger uses, live scene dumps, and a recorded run played back to the same end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "RunGame.h"

namespace fs = std::filesystem;

namespace {
using wgtest::Result;
using wgtest::RunGame;

// Every seeded run starts on the same evening, so the daily reward is always waiting.
const std::string SEEDED = "--headless --seed 1 --now 2025-03-01T20:00 ";

std::string Prefs(const fs::path& d) { return RunGame("--print-prefs --data-dir " + d.string()).output; }

// The log without the line naming the progress folder, which differs between two runs.
std::string Log(const std::string& output, const fs::path& d) {
    std::istringstream in(output);
    std::string kept;
    for (std::string line; std::getline(in, line);)
        if (line != "[info] " + d.string()) kept += line + '\n';
    return kept;
}

// The game's own lines, without the window's sound report and the progress folder's name.
std::string InfoLines(const std::string& output, const fs::path& d) {
    std::istringstream in(output);
    std::string kept;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("[info] ", 0) == 0 && line.rfind("[info] Sound is off", 0) != 0 && line != "[info] " + d.string())
            kept += line + '\n';
    return kept;
}

// The scene dump printed for `frame`, up to the next one.
std::string Dump(const std::string& output, long long frame) {
    const std::string head = "frame " + std::to_string(frame) + "\nscene \"";
    const auto at = output.find(head);
    if (at == std::string::npos) return {};
    const auto next = output.find("\nframe ", at + head.size());
    return output.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

struct Dirs {
    fs::path a = wgtest::FreshDir("scripted-a"), b = wgtest::FreshDir("scripted-b");
    ~Dirs() {
        fs::remove_all(a);
        fs::remove_all(b);
    }
};
}  // namespace

TEST(ScriptedRun, ATapOnANamedButtonCollectsTheRewardAndTheDumpsShowIt) {
    Dirs d;
    const Result tapped = RunGame(SEEDED + "--frames 120 --dump-scene-at 60 --tap CollectButton@90 --dump-scene-at 120 "
                                           "--data-dir " + d.a.string());
    ASSERT_EQ(tapped.status, 0) << tapped.output;
    const Result left = RunGame(SEEDED + "--frames 120 --data-dir " + d.b.string());
    ASSERT_EQ(left.status, 0) << left.output;
    EXPECT_NE(Prefs(d.a).find("Coins="), std::string::npos) << Prefs(d.a);
    EXPECT_EQ(Prefs(d.b).find("Coins="), std::string::npos) << "without the tap nothing is collected: " << Prefs(d.b);

    const std::string before = Dump(tapped.output, 60), after = Dump(tapped.output, 120);
    ASSERT_NE(before, "") << tapped.output;
    ASSERT_NE(after, "") << tapped.output;
    EXPECT_EQ(before.rfind("frame 60\nscene \"MainMenu\"\n", 0), 0u) << before.substr(0, 200);
    EXPECT_NE(before.find("\nkept across loads\n"), std::string::npos);
    EXPECT_NE(before.find("    DailyRewardPanel\n"), std::string::npos) << "showing at frame 60";
    EXPECT_NE(after.find("    DailyRewardPanel (inactive)\n"), std::string::npos) << "closed by the tap";
    EXPECT_NE(before.find("text=\"Play\""), std::string::npos) << "the texts shown";
}

TEST(ScriptedRun, TheResetChordErasesTheStoredProgress) {
    Dirs d;
    std::ofstream(d.a / "prefs.json") << R"({"int": {"Coins": 20, "Level_Animals": 3}})";
    const Result r = RunGame(SEEDED + "--frames 60 --key LCtrl+R@30 --data-dir " + d.a.string());
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string prefs = Prefs(d.a);
    EXPECT_EQ(prefs.find("Coins=20"), std::string::npos) << prefs;
    EXPECT_EQ(prefs.find("Level_Animals"), std::string::npos) << prefs;
}

TEST(ScriptedRun, ATapOnNothingStopsTheRunWithTheFrameAndTheName) {
    Dirs d;
    const Result r = RunGame(SEEDED + "--frames 100 --tap NoSuchButton@40 --data-dir " + d.a.string());
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("wordgame: frame 40: --tap NoSuchButton@40: no active object named \"NoSuchButton\""),
              std::string::npos)
        << r.output;
    // Asked for after the end, a tap or a dump says it never came.
    const Result late = RunGame(SEEDED + "--frames 30 --tap 10,10@31 --dump-scene-at 40 --data-dir " + d.a.string());
    EXPECT_EQ(late.status, 0) << late.output;
    EXPECT_NE(late.output.find("wordgame: --tap 10,10@31: the run ended at frame 30\n"), std::string::npos) << late.output;
    EXPECT_NE(late.output.find("wordgame: --dump-scene-at 40: the run ended at frame 30\n"), std::string::npos);
}

// The bot plays a counted game with the record on; played back without the bot, into another
// folder, the game goes the same way to the same stored progress, from the progress it found.
TEST(ScriptedRun, ARecordedGamePlaysBackToTheSameLogAndProgress) {
    Dirs d;
    std::ofstream(d.a / "prefs.json") << R"({"int": {"Coins": 100, "Level_Animals": 2}, "text": {"Rated": "0"}})";
    const std::string record = (d.a / "run.txt").string();
    const Result played = RunGame("--headless --verbose --autoplay=mistake-after:6 --games 2 --seed 4 --data-dir " +
                                  d.a.string() + " --record " + record);
    ASSERT_EQ(played.status, 0) << played.output;
    const Result replayed = RunGame("--headless --verbose --replay " + record + " --data-dir " + d.b.string());
    ASSERT_EQ(replayed.status, 0) << replayed.output;
    EXPECT_NE(played.output.find("[info] Game lost: "), std::string::npos) << played.output;
    EXPECT_EQ(Log(replayed.output, d.b), Log(played.output, d.a));
    EXPECT_EQ(Prefs(d.b), Prefs(d.a));

    // A folder that holds progress is never played over.
    const std::string kept = Prefs(d.b);
    const Result refused = RunGame("--headless --replay " + record + " --data-dir " + d.b.string());
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("already holds progress"), std::string::npos) << refused.output;
    EXPECT_EQ(Prefs(d.b), kept);
}

// In the window every frame lasts what the machine made of it; the record keeps that, so the
// headless replay lands on the same result and progress.
TEST(ScriptedRun, AGameRecordedInTheWindowReplaysHeadless) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs this under a virtual one)";
    Dirs d;
    const std::string record = (d.a / "run.txt").string();
    const Result played = RunGame("--autoplay=mistake-after:1 --games 1 --seed 4 --data-dir " + d.a.string() + " --record " + record);
    ASSERT_EQ(played.status, 0) << played.output;
    const Result replayed = RunGame("--headless --replay " + record + " --data-dir " + d.b.string());
    ASSERT_EQ(replayed.status, 0) << replayed.output;
    const auto result = played.output.find("[info] Game ");
    ASSERT_NE(result, std::string::npos) << played.output;
    const std::string line = played.output.substr(result, played.output.find('\n', result) - result);
    EXPECT_NE(replayed.output.find(line), std::string::npos) << line << "\n" << replayed.output;
    EXPECT_EQ(Prefs(d.b), Prefs(d.a));
}

TEST(ScriptedRun, ATapInTheWindowCollectsTheReward) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs this under a virtual one)";
    Dirs d;
    const Result r = RunGame("--frames 150 --tap CollectButton@90 --data-dir " + d.a.string());
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(Prefs(d.a).find("Coins="), std::string::npos) << Prefs(d.a);
}

// A person's clicks, made by xdotool on the window while the game runs in real time: wherever
// and whenever they land, the replay plays the same game.
TEST(ScriptedRun, APersonsClicksInTheWindowReplayHeadless) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs this under a virtual one)";
    if (std::system("command -v xdotool > /dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    // Real clicks on a real window race a loaded machine's scheduler: asked for, never in the suite.
    if (!std::getenv("WG_WINDOW_CLICKS")) GTEST_SKIP() << "set WG_WINDOW_CLICKS=1 to click a real window";
    Dirs d;
    const std::string record = (d.a / "run.txt").string();
    const std::string log = (d.a / "played.log").string();
    // The reward's Collect button, then the menu's Play, then about the field (a 540x960 window).
    const std::string person =
        std::string(WG_EXECUTABLE) + " --verbose --frames 900 --data-dir " + d.a.string() + " --record " + record +
        " > " + log + " 2>&1 & game=$!; w=$(timeout 30 xdotool search --sync --onlyvisible --name '^wordgame$' | head -1); sleep 2;"
        " for xy in '170 668' '270 530' '200 400' '300 600' '250 700'; do"
        " timeout 10 xdotool mousemove --window \"$w\" $xy click 1; sleep 1.5; done; wait $game";
    ASSERT_EQ(std::system(person.c_str()), 0);
    std::ifstream in(record);
    const std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(kept.find("\ndown 0 "), std::string::npos) << "no click reached the game";
    std::ifstream playedLog(log);
    const std::string played((std::istreambuf_iterator<char>(playedLog)), {});
    const Result replayed = RunGame("--headless --verbose --replay " + record + " --data-dir " + d.b.string());
    ASSERT_EQ(replayed.status, 0) << replayed.output;
    EXPECT_EQ(InfoLines(replayed.output, d.b), InfoLines(played, d.a));
    EXPECT_EQ(Prefs(d.b), Prefs(d.a));
}

TEST(ScriptedRun, VerboseFollowsRequestsBurstsPanelsAndTheTimeScale) {
    Dirs d;
    const std::string game = "--autoplay=mistake-after:2 --games 1 --data-dir ";
    const Result verbose = RunGame(SEEDED + "--verbose " + game + d.a.string());
    ASSERT_EQ(verbose.status, 0) << verbose.output;
    for (const char* line : {": Game request: New, Level, level 1, id \"\"\n", ": Coin burst: ",
                             ": Panel GameOverPanel title \"Level Failed!\"\n"})
        EXPECT_NE(verbose.output.find(line), std::string::npos) << line << "\n" << verbose.output;
    // A rewarded video stops game time while it plays.
    const Result video = RunGame(SEEDED + "--verbose --frames 600 --tap CollectButton@90 --tap RewardCoinsButton@200 "
                                          "--data-dir " + d.b.string());
    EXPECT_NE(video.output.find("frame 201: Time scale 0 (was 1)\n"), std::string::npos) << video.output;
    EXPECT_NE(video.output.find(": Time scale 1 (was 0)\n"), std::string::npos) << video.output;

    fs::remove_all(d.a);
    fs::create_directories(d.a);
    const Result quiet = RunGame(SEEDED + game + d.a.string());
    for (const char* line : {"Game request", "Coin burst", "Time scale", " title \""})
        EXPECT_EQ(quiet.output.find(line), std::string::npos) << line;
}
