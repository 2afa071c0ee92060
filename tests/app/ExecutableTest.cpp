// Runs the real wordgame executable the way a player or a script would.
#include <gtest/gtest.h>


#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stb/stb_image.h>
#include <unistd.h>

#include "RunGame.h"

namespace fs = std::filesystem;

namespace {
using wgtest::Result;
using wgtest::RunGame;
// The "exe-" prefix keeps these folders apart from those that other tests ask FreshDir for, such
// as "docs-pictures" or "record-round".
fs::path TempDir(const std::string& name) { return wgtest::FreshDir("exe-" + name); }

// Share of pixels that differ from the top-left one: a blank frame has none.
double NonBackgroundShare(const std::string& png, int& width, int& height) {
    int channels = 0;
    // Asking for 4 channels makes stb_image return RGBA whatever the file holds, which is what the
    // i * 4 stride below relies on.
    unsigned char* data = stbi_load(png.c_str(), &width, &height, &channels, 4);
    // A share is never negative, so -1 marks an unreadable file and still fails a caller that asks
    // for more than some minimum.
    if (!data) return -1;
    long long differing = 0;
    // Widened before multiplying, so that the product is not computed in int.
    const long long total = static_cast<long long>(width) * height;
    for (long long i = 0; i < total; ++i) {
        // Compares red, green and blue and leaves alpha out. A difference of up to 8 in a channel
        // still counts as background, and the break keeps a pixel that differs in several channels
        // from being counted more than once.
        for (int c = 0; c < 3; ++c) {
            if (std::abs(data[i * 4 + c] - data[c]) > 8) {
                ++differing;
                break;
            }
        }
    }
    stbi_image_free(data);
    // With 100 pixels of which 5 differ the result is 0.05, which the window test below would
    // still call blank, as it asks for more.
    return static_cast<double>(differing) / static_cast<double>(total);
}
}  // namespace

TEST(Executable, HeadlessRunsTheGivenFramesAndExitsZero) {
    const fs::path d = TempDir("headless");
    const Result r = RunGame("--headless --frames 30 --data-dir " + d.string());
    EXPECT_EQ(r.status, 0) << r.output;
    fs::remove_all(d);
}

// The sound a headless run makes, as a mono float WAV, with its figures on standard output.
TEST(Executable, CaptureAudioWritesTheRunsSoundAndItsLoudness) {
    const fs::path d = TempDir("capture");
    const std::string wav = (d / "run.wav").string();
    const Result r = RunGame("--headless --frames 600 --autoplay --seed 1 --data-dir " + d.string() +
                             " --capture-audio " + wav);
    ASSERT_EQ(r.status, 0) << r.output;
    // 600 frames giving 10.0 s means 60 frames to the second, with no dependence on how long the
    // run really took.
    EXPECT_NE(r.output.find("audio: 10.0 s, peak "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(" 0 clipped, integrated "), std::string::npos) << r.output;
    std::ifstream in(wav, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each frame adds 735 mono samples of 4 bytes: 600 * 735 * 4 = 1764000 bytes, and the 44 of
    // the header make 1764044. ASSERT, because the substr calls and the iterator below need those
    // bytes to be there.
    ASSERT_EQ(bytes.size(), 44u + 600u * 735u * 4u) << "a header and a frame's samples for each frame";
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes.substr(36, 4), "data");
    // Skips the header, which is never all zero; silence would leave nothing but zero bytes after
    // it.
    EXPECT_TRUE(std::any_of(bytes.begin() + 44, bytes.end(), [](char c) { return c != 0; })) << "it heard something";
    fs::remove_all(d);

    const Result report = RunGame("--sound-report");
    EXPECT_EQ(report.status, 0) << report.output;
    // The newline before and the space after make the name a whole first word on its line, so that
    // "WhooshDown" cannot stand in for "Whoosh".
    for (const char* clip : {"Click", "Typewriter", "Whoosh", "WhooshDown", "Success", "Fail", "CoinTick", "CoinBurst", "Tap"})
        EXPECT_NE(report.output.find(std::string("\n") + clip + " "), std::string::npos) << clip << "\n" << report.output;
}

TEST(Executable, AHeadlessRunNeverLoadsTheWindowLibraries) {
    const fs::path d = TempDir("headless-libs");
    // The dynamic loader names every library it maps.
    const Result r = RunGame("--headless --frames 2 --data-dir " + d.string(), "LD_DEBUG=files");
    EXPECT_EQ(r.status, 0) << r.output;
    // Proves that the loader's listing reached the output. Without it the two checks below would
    // pass on an empty listing.
    EXPECT_NE(r.output.find("libc.so"), std::string::npos) << "the loader reported nothing: " << r.output;
    EXPECT_EQ(r.output.find("libSDL2"), std::string::npos);
    EXPECT_EQ(r.output.find("wordgame-window"), std::string::npos);
    fs::remove_all(d);
}

TEST(Executable, HelpAndBadFlags) {
    const Result help = RunGame("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
    const Result bad = RunGame("--frames lots");
    // Status 2 is for a command line that cannot be followed, here a bad number and, below, an
    // unknown scene. Content that fails its check gives 1 instead.
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(std::count(bad.output.begin(), bad.output.end(), '\n'), 1) << "one line: " << bad.output;
    EXPECT_EQ(RunGame("--headless --scene NoSuchScene --frames 1").status, 2);
}

TEST(Executable, WithoutADisplayTheWindowSaysSoAndFails) {
    const Result r = RunGame("--frames 1 --data-dir /tmp");
    if (std::getenv("DISPLAY")) GTEST_SKIP() << "a display is available here";
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}

TEST(Executable, TheWindowOpensAndItsScreenshotIsNotBlank) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs this under a virtual one)";
    const fs::path d = TempDir("window");
    const std::string shot = (d / "window.png").string();
    const Result r = RunGame("--scene Showcase --frames 40 --data-dir " + d.string() + " --screenshot " + shot);
    ASSERT_EQ(r.status, 0) << r.output;
    // Set to 0 first, so that the check on w fails cleanly if the picture cannot be loaded.
    int w = 0, h = 0;
    const double share = NonBackgroundShare(shot, w, h);
    EXPECT_GT(w, 0);
    // An unreadable picture gives -1 and fails here too.
    EXPECT_GT(share, 0.05) << "the window showed (almost) nothing";
    fs::remove_all(d);
}

// The game itself says what --check-content would, and stops there instead of playing on empty.
TEST(Executable, BadContentAtStartUpNamesTheFileAndPlaceAndFails) {
    // Run with and without a frame limit, as the game has to stop by itself in both cases.
    for (const char* frames : {"", "--frames 30 "}) {
        SCOPED_TRACE(frames);
        const fs::path d = TempDir("bad-start");
        const Result r = RunGame(std::string("--headless ") + frames + "--autoplay --data-dir " + d.string() +
                                 " --content-dir " WG_SOURCE_DIR "/tests/fixtures/content/bad_word");
        // The result is already held in r, so the folder can go before the checks.
        fs::remove_all(d);
        EXPECT_EQ(r.status, 1) << r.output;
        // The two fragments stop at the brackets, leaving out the index numbers, so the fixture's
        // bad word may move without breaking the test.
        EXPECT_NE(r.output.find("Categories.json: categories["), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("].words["), std::string::npos) << r.output;
    }
}

TEST(Executable, CheckContentPassesOnTheShippedContentAndNamesTheBadPlace) {
    const Result good = RunGame("--check-content");
    EXPECT_EQ(good.status, 0) << good.output;
    const Result bad = RunGame(std::string("--check-content --content-dir ") + WG_SOURCE_DIR "/tests/fixtures/content/bad_word");
    EXPECT_EQ(bad.status, 1) << bad.output;
    EXPECT_NE(bad.output.find("Categories.json"), std::string::npos) << bad.output;
    EXPECT_NE(bad.output.find("words["), std::string::npos) << "the place of the bad word: " << bad.output;
}

// The command line is no way round a category's price, as it is none round the daily quiz's once
// a day: a locked category is refused with what it costs, nothing is played or stored, and one
// bought (or open from the start) plays as before.
TEST(Executable, CategoryOptionRefusesALockedCategory) {
    const fs::path d = TempDir("locked");
    // All runs below share this data folder, so the later check for prefs.json covers the three
    // refused runs together.
    const std::string run = "--headless --autoplay --seed 2 --games 1 --frames 4000 --data-dir " + d.string();
    for (const char* scene : {"", " --scene Main"}) {
        const Result refused = RunGame(run + scene + " --category Home");
        EXPECT_EQ(refused.status, 2) << scene << ": " << refused.output;
    }
    const Result locked = RunGame(run + " --category Clothes");
    EXPECT_EQ(locked.status, 2) << locked.output;
    EXPECT_NE(locked.output.find("wordgame: category \"Clothes\" is locked"), std::string::npos) << locked.output;
    EXPECT_NE(locked.output.find("100"), std::string::npos) << "the price: " << locked.output;
    // Has to come before the Animals run, which is allowed to play and so may store something.
    EXPECT_FALSE(fs::exists(d / "prefs.json")) << "a refused game stores nothing";
    EXPECT_EQ(RunGame(run + " --category Animals").status, 0);

    // Replaces whatever the Animals run stored. The unnamed stream is destroyed at the end of the
    // statement, so the file is complete before the game starts.
    std::ofstream(d / "prefs.json") << R"({"int": {"IsLocked_Clothes": 0}})";
    const Result bought = RunGame(run + " --category Clothes");
    EXPECT_EQ(bought.status, 0) << bought.output;
    // The file written above holds no level, so the 2 must come from the game just played, and it
    // was saved under the category's own name.
    EXPECT_NE(RunGame("--print-prefs --data-dir " + d.string()).output.find("Level_Clothes=2"), std::string::npos);
    fs::remove_all(d);
}

// Only reading: the damaged file stays where it is, byte for byte, and nothing is added beside it.
TEST(Executable, PrintPrefsOnADamagedStoreSaysWhatItFoundFailsAndChangesNothing) {
    const fs::path d = TempDir("prefs-damaged");
    // Cut off after the key, as a write that stopped halfway would leave it, so it is not valid
    // JSON.
    const std::string torn = "{\"int\": {\"Coins\": ";
    std::ofstream(d / "prefs.json") << torn;
    // A leftover temporary file that does parse: the listing must neither remove it nor use it in
    // place of the damaged one.
    std::ofstream(d / "prefs.json.tmp") << "{}";
    const Result r = RunGame("--print-prefs --data-dir " + d.string());
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find((d / "prefs.json").string() + " is damaged ("), std::string::npos) << r.output;
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(d)) files.push_back(entry.path().filename().string());
    // directory_iterator promises no order, so the names are sorted before they are compared.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"prefs.json", "prefs.json.tmp"}));
    std::ifstream in(d / "prefs.json");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), torn);

    // Once the game has kept it aside and started afresh, the listing names the kept copy.
    fs::rename(d / "prefs.json", d / "prefs.json.damaged-1");
    std::ofstream(d / "prefs.json") << R"({"int": {"Coins": 3}})";
    const Result after = RunGame("--print-prefs --data-dir " + d.string());
    EXPECT_EQ(after.status, 0) << after.output;
    // The newline is part of the match, so that a value such as 30 would not pass.
    EXPECT_NE(after.output.find("Coins=3\n"), std::string::npos) << after.output;
    EXPECT_NE(after.output.find("kept as " + (d / "prefs.json.damaged-1").string()), std::string::npos) << after.output;
    fs::remove_all(d);
}

TEST(Executable, PrintPrefsListsStoredValuesSortedByKey) {
    const fs::path d = TempDir("prefs");
    {
        std::ofstream(d / "prefs.json") << R"({"int": {"Coins": 20, "Level_": 2}, "text": {"DailyQuiz": "637134336000000000"}})";
    }
    const Result r = RunGame("--print-prefs --data-dir " + d.string());
    EXPECT_EQ(r.status, 0);
    // Compares the whole output, so an extra line fails as well. Integers and texts are merged
    // into one order: DailyQuiz, a text, stands between two integers.
    EXPECT_EQ(r.output, "Coins=20\nDailyQuiz=637134336000000000\nLevel_=2\n");
    fs::remove_all(d);
}

// A data folder the game cannot use is an error at the start, not a game whose progress is
// quietly lost at the first save.
TEST(Executable, AnUnusableDataFolderIsAnErrorAtTheStart) {
    const fs::path d = TempDir("data-unusable");
    std::ofstream(d / "plain") << "a file, not a folder";
    const std::string plain = (d / "plain").string();
    // Playing and listing are both tried, since each has to refuse the folder by itself.
    for (const std::string& args : {"--headless --frames 30 --data-dir " + plain, "--print-prefs --data-dir " + plain}) {
        const Result r = RunGame(args);
        EXPECT_NE(r.status, 0) << args << ": " << r.output;
        EXPECT_NE(r.output.find(plain + " is not a folder"), std::string::npos) << args << ": " << r.output;
    }

    // A parent that may not be written to is a permission error; as root, the game runs as nobody.
    fs::create_directories(d / "locked");
    fs::permissions(d / "locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Root is not held back by permission bits, so without the switch of user the game could
    // create the folder and the test would prove nothing. For other users the prefix stays empty.
    const std::string as = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    if (::geteuid() == 0 && std::system("command -v setpriv >/dev/null") != 0) GTEST_SKIP() << "no setpriv to drop root";
    // "data" does not exist yet, so the game has to create it inside the folder it may not write
    // to.
    const Result r = RunGame("--headless --frames 30 --data-dir " + (d / "locked" / "data").string(), as);
    EXPECT_NE(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("Permission denied"), std::string::npos) << r.output;
    // The message must give the cause, the refused permission, and not the missing folder that
    // follows from it.
    EXPECT_EQ(r.output.find("No such file"), std::string::npos) << r.output;
    // Gives the owner write access back, without which remove_all could not delete anything inside
    // the folder.
    fs::permissions(d / "locked", fs::perms::owner_all);
    fs::remove_all(d);
}
