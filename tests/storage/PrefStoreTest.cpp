#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <fstream>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "testsupport/Harness.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
class FilePrefs : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of this fixture do not share a folder.
        // SetUp empties it first because an aborted run never reaches TearDown.
        dir = fs::temp_directory_path() / ("wg-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string File() const { return (dir / "prefs.json").string(); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a store opened on the next line reads it.
    void Write(const std::string& path, const std::string& text) const { std::ofstream(path) << text; }
    fs::path dir;
};
}  // namespace

TEST(PrefStore, KindsDefaultsAndDirtyOnlyOnChange) {
    MemoryPrefStore s;
    EXPECT_EQ(s.GetInt("Coins", 7), 7);
    EXPECT_EQ(s.GetString("Name", "x"), "x");
    s.SetInt("Coins", 3);
    EXPECT_TRUE(s.Dirty());
    s.Save();
    // Save has just cleared the dirty flag, so a flag set here could come only from writing 3 over
    // 3.
    s.SetInt("Coins", 3);
    EXPECT_FALSE(s.Dirty()) << "the same value is no change";
    s.SetString("Coins", "text");
    EXPECT_EQ(s.GetInt("Coins", -1), -1) << "a key holds one kind at a time";
    EXPECT_EQ(s.GetString("Coins"), "text");
    s.DeleteKey("Coins");
    EXPECT_FALSE(s.HasKey("Coins"));
}

TEST_F(FilePrefs, ValuesSurviveARestart) {
    {
        FilePrefStore s(dir.string());
        s.SetInt("Coins", 120);
        s.SetString("DailyQuiz", "637134336000000000");
        ASSERT_TRUE(s.Save());
    }
    // The first store went out of scope with its block, so this one reads purely from disk and is
    // not taken for a second copy.
    FilePrefStore again(dir.string());
    EXPECT_EQ(again.GetInt("Coins"), 120);
    EXPECT_EQ(again.GetString("DailyQuiz"), "637134336000000000");
}

TEST_F(FilePrefs, ACrashBeforeTheReplaceLeavesTheOldValuesWhole) {
    {
        FilePrefStore s(dir.string());
        s.SetInt("Coins", 10);
        ASSERT_TRUE(s.Save());
        s.SetInt("Coins", 999);
        s.FailBeforeReplaceForTest();
        // The failure comes after the new values are set but before prefs.json is replaced, so 999
        // never reaches the real file and 10 must come back.
        EXPECT_FALSE(s.Save());
    }
    // A crash can also leave a torn temporary file behind.
    Write(File() + ".tmp", "{\"int\": {\"Coins\": 99");
    // The capture starts before the store is built because damage is reported while loading.
    LogCapture log;
    FilePrefStore after(dir.string());
    EXPECT_EQ(after.GetInt("Coins"), 10);
    EXPECT_FALSE(log.ContainsError("damaged"));
    EXPECT_FALSE(fs::exists(File() + ".tmp")) << "the torn save is cleared away";
}

TEST_F(FilePrefs, ADamagedFileIsKeptAsideReportedAndNotOverwritten) {
    Write(File(), "{\"int\": {\"Coins\": ");
    LogCapture log;
    FilePrefStore s(dir.string());
    EXPECT_TRUE(log.ContainsError("damaged"));
    EXPECT_FALSE(s.HasKey("Coins"));
    ASSERT_FALSE(s.DamagedCopy().empty());
    std::ifstream kept(s.DamagedCopy());
    std::string text((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(text, "{\"int\": {\"Coins\": ");
    s.SetInt("Coins", 1);
    ASSERT_TRUE(s.Save());
    // Opening the folder once more shows that the fresh file loads normally beside the damaged
    // copy.
    FilePrefStore again(dir.string());
    EXPECT_EQ(again.GetInt("Coins"), 1);
    EXPECT_TRUE(fs::exists(s.DamagedCopy())) << "the damaged copy is still there";
}

// Every value the store could not hold as written is damage: the file is kept aside whole and
// the game starts from defaults, never from a value read wrong.
TEST_F(FilePrefs, ValuesTheStoreCannotHoldCountAsDamage) {
    // The whole numbers here lie outside the int range, two of them by just one: 2147483648 and
    // -2147483649. The others are a wrong kind, a fraction, a number too large for a double, and a
    // document that is not an object.
    const char* cases[] = {
        R"({"int": {"Coins": "lots"}})",
        R"({"int": {"Coins": 18446744073709551615}})",  // would read as -1 through a 64-bit cast
        R"({"int": {"Coins": 18446744071562067968}})",  // 2^64 - 2^31: as INT_MIN
        R"({"int": {"Coins": 2147483648}})",
        R"({"int": {"Coins": -2147483649}})",
        R"({"int": {"Coins": 1.5}})",
        R"({"int": {"Coins": 1e400}})",
        R"({"text": {"Coins": 5}})",
        R"([1])",
    };
    for (const char* text : cases) {
        // A copy set aside by the previous case must not be mistaken for this one's, so each case
        // starts with an empty folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Write(File(), text);
        LogCapture log;
        FilePrefStore s(dir.string());
        EXPECT_TRUE(log.ContainsError("damaged")) << text;
        EXPECT_EQ(s.GetInt("Coins", 5), 5) << text;
        EXPECT_FALSE(s.DamagedCopy().empty()) << text;
    }
    // The two limits themselves must load, which pins the range check to exactly the int range.
    Write(File(), R"({"int": {"Coins": 2147483647, "Low": -2147483648}})");
    FilePrefStore edges(dir.string());
    EXPECT_EQ(edges.GetInt("Coins"), 2147483647);
    EXPECT_EQ(edges.GetInt("Low"), -2147483648);
}

TEST_F(FilePrefs, ADamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    Write(File(), "{\"int\": {\"Coins\": 12");
    // This is a static switch because the move happens inside the constructor, before there is an
    // object to set it on.
    FilePrefStore::FailNextMoveAsideForTest();
    LogCapture log;
    FilePrefStore s(dir.string());
    EXPECT_TRUE(log.ContainsError("could not be moved aside"));
    EXPECT_TRUE(s.DamagedCopy().empty());
    // The problem is known from loading alone, before any save is tried, so the game can be told
    // at once.
    EXPECT_NE(s.SaveProblem(), "");
    s.SetInt("Coins", 1);
    EXPECT_FALSE(s.Save());
    s.SaveChanges();
    std::ifstream in(File());
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "{\"int\": {\"Coins\": 12") << "the file is as it was";
}

// A file the game may not read is not damaged: it stays where it is, untouched, and is reported.
TEST_F(FilePrefs, AFileThatCannotBeReadIsLeftWhereItIsAndNotOverwritten) {
    fs::create_directories(File());  // reading a folder fails as reading a forbidden file does
    LogCapture log;
    FilePrefStore s(dir.string());
    EXPECT_TRUE(log.ContainsError("cannot be read"));
    EXPECT_FALSE(log.Contains("damaged"));
    EXPECT_TRUE(s.DamagedCopy().empty());
    EXPECT_TRUE(fs::is_directory(File())) << "left where it is";
    EXPECT_NE(s.SaveProblem(), "");
    s.SetInt("Coins", 1);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(s.SaveAttempts(), 0) << "nothing is written beside it either";
    if (::geteuid() != 0) {  // as root every file is readable
        // The folder standing in for the file has to go before a real file can take its name.
        fs::remove_all(File());
        Write(File(), R"({"int": {"Coins": 3}})");
        fs::permissions(File(), fs::perms::none);
        LogCapture forbidden;
        FilePrefStore f(dir.string());
        EXPECT_TRUE(forbidden.ContainsError("cannot be read"));
        // The test needs its own read access back to compare the contents.
        fs::permissions(File(), fs::perms::owner_all);
        std::ifstream in(File());
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), R"({"int": {"Coins": 3}})");
    }
}

// With the data folder unwritable, frames go on changing values: one error line, attempts that
// thin out, the problem told to the game, and saving resumes by itself once the folder works.
TEST_F(FilePrefs, AFailingSaveIsLoggedOnceRetriedLessOftenAndResumes) {
    struct Counter : Component {
        void Update() override { PlayerPrefs::SetInt("Frames", PlayerPrefs::GetInt("Frames") + 1); }
    };
    const fs::path blocked = dir / "blocked";
    Write(blocked.string(), "a file where the data folder should be");
    HarnessOptions o;
    auto store = std::make_unique<FilePrefStore>((blocked / "data").string());
    FilePrefStore* prefs = store.get();
    o.prefs = std::move(store);
    Harness h(std::move(o));
    h.GetEngine().CreateGameObject("C")->AddComponent<Counter>();
    // Frames as a player's come, each long enough for the writer thread's try.
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            h.Step();
            prefs->WaitForWrites();
        }
    };
    play(600);
    EXPECT_EQ(h.LogLines().Count("not being saved"), 1);
    EXPECT_LE(prefs->SaveAttempts(), 12) << "retries thin out";
    EXPECT_GE(prefs->SaveAttempts(), 5) << "but keep coming";
    EXPECT_NE(prefs->SaveProblem(), "");

    fs::remove(blocked);
    EXPECT_TRUE(h.StepUntil([&] {
        prefs->WaitForWrites();
        return prefs->SaveProblem().empty();
    }, 1100));
    EXPECT_TRUE(h.LogLines().Contains("saved again"));
    FilePrefStore reread((blocked / "data").string());
    EXPECT_GT(reread.GetInt("Frames"), 600);
}

// A second copy of the game on the same folder is told, saves nothing, and leaves the first
// copy's files alone; once the first is gone the folder is free again.
TEST_F(FilePrefs, ASecondCopyOnTheSameFolderKnowsAndSavesNothing) {
    // Held by pointer so that the first copy can be ended in the middle of the test.
    auto first = std::make_unique<FilePrefStore>(dir.string());
    first->SetInt("Coins", 10);
    ASSERT_TRUE(first->Save());
    // From here 11 exists in the first store's memory and its unfinished save, while prefs.json
    // still holds 10. That is why the second copy reads 10.
    first->SetInt("Coins", 11);
    first->FailBeforeReplaceForTest();  // leaves its temporary file, as a save under way does
    first->Save();
    std::vector<fs::path> temporaries;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".tmp") != std::string::npos) temporaries.push_back(e.path());
    ASSERT_EQ(temporaries.size(), 1u);

    LogCapture log;
    FilePrefStore second(dir.string());
    EXPECT_TRUE(second.AnotherCopyRunning());
    EXPECT_TRUE(log.ContainsError("another copy"));
    EXPECT_EQ(second.GetInt("Coins"), 10) << "it reads the progress";
    EXPECT_TRUE(fs::exists(temporaries[0])) << "the first copy's save under way is not removed";
    second.SetInt("Coins", 500);
    EXPECT_FALSE(second.Save());
    EXPECT_TRUE(first->Save());
    // Destroying the first store frees the folder; otherwise the third would count as another copy
    // too.
    first.reset();

    FilePrefStore third(dir.string());
    EXPECT_FALSE(third.AnotherCopyRunning());
    EXPECT_EQ(third.GetInt("Coins"), 11) << "the first copy's value, not the second's";
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(FilePrefs, EverySaveSyncsTheFolderAfterTheReplace) {
    FilePrefStore s(dir.string());
    s.SetInt("Coins", 1);
    ASSERT_TRUE(s.Save());
    s.SetInt("Coins", 2);
    ASSERT_TRUE(s.Save());
    // One sync for each successful save. On POSIX systems a rename is sure to survive a power cut
    // only once its folder is synced.
    EXPECT_EQ(s.FolderSyncs(), 2);
}

// The folder is looked for once, not on every save: one removed meanwhile is made again by the
// next save, which then works without a word.
TEST_F(FilePrefs, AFolderRemovedWhileRunningIsMadeAgainByTheNextSave) {
    for (const auto writes : {FilePrefStore::Writes::InTheFrame, FilePrefStore::Writes::OnAWriterThread}) {
        fs::remove_all(dir);
        FilePrefStore s(dir.string(), FilePrefStore::Access::ReadWrite, writes);
        s.SetInt("Coins", 1);
        ASSERT_TRUE(s.Save());
        fs::remove_all(dir);
        LogCapture log;
        s.SetInt("Coins", 2);
        EXPECT_TRUE(s.Save());
        EXPECT_FALSE(log.ContainsError("could not"));
        EXPECT_EQ(FilePrefStore(dir.string(), FilePrefStore::Access::ReadOnly).GetInt("Coins"), 2);
        s.SetInt("Coins", 3);
        EXPECT_TRUE(s.Save());
        EXPECT_EQ(FilePrefStore(dir.string(), FilePrefStore::Access::ReadOnly).GetInt("Coins"), 3);
    }
}

TEST(PrefStore, TheEngineSavesAtTheEndOfAFrameWithChanges) {
    struct Saver : Component {
        void Update() override { PlayerPrefs::SetInt("Coins", PlayerPrefs::GetInt("Coins") + 1); }
    };
    Harness h;
    h.GetEngine().CreateGameObject("S")->AddComponent<Saver>();
    // The test never calls Save itself, so a clean store after this frame means the engine did.
    h.Step();
    EXPECT_FALSE(h.Prefs().Dirty());
    EXPECT_EQ(h.Prefs().GetInt("Coins"), 1);
}

namespace {
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}
void Replace(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}
}  // namespace

// The file carries a checksum of its values beside its sections; a file written before there
// was one (by an older build) still loads.
TEST_F(FilePrefs, ASavedFileCarriesAChecksumAndOneWithoutStillLoads) {
    {
        FilePrefStore s(dir.string());
        s.SetInt("Coins", 120);
        ASSERT_TRUE(s.Save());
    }
    const std::string text = ReadText(File());
    EXPECT_NE(text.find("\"checksum\": \"crc32:"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Coins\": 120"), std::string::npos) << text;
    Write(File(), R"({"int": {"Coins": 7}, "text": {"DailyQuiz": "637134336000000000"}})");
    LogCapture log;
    FilePrefStore old(dir.string());
    EXPECT_EQ(old.GetInt("Coins"), 7);
    EXPECT_EQ(old.GetString("DailyQuiz"), "637134336000000000");
    EXPECT_FALSE(log.ContainsError("damaged"));
    EXPECT_EQ(old.LoadReport(), "");
}

// "int" read as "inu" used to be a sound file with no ints: every level back to 1, silently.
TEST_F(FilePrefs, ARenamedSectionIsDamageAndThePreviousSaveIsLoaded) {
    {
        FilePrefStore s(dir.string());
        s.SetInt("Coins", 10);
        s.SetInt("Level_Animals", 3);
        ASSERT_TRUE(s.Save());
        s.SetInt("Coins", 20);
        ASSERT_TRUE(s.Save());
        EXPECT_TRUE(fs::exists(s.PreviousPath()));
    }
    std::string text = ReadText(File());
    Replace(text, "\"int\"", "\"inu\"");
    Write(File(), text);
    LogCapture log;
    {
        FilePrefStore s(dir.string());
        EXPECT_TRUE(log.ContainsError("damaged"));
        EXPECT_TRUE(log.ContainsError("previous save"));
        EXPECT_EQ(s.GetInt("Coins"), 10) << "the save before the damaged one";
        EXPECT_EQ(s.GetInt("Level_Animals"), 3);
        EXPECT_TRUE(s.LoadedPrevious());
        EXPECT_NE(s.LoadReport(), "");
        ASSERT_FALSE(s.DamagedCopy().empty());
        EXPECT_EQ(ReadText(s.DamagedCopy()), text) << "the damaged file is kept as it was";
    }
    LogCapture again;
    FilePrefStore next(dir.string());
    EXPECT_EQ(next.GetInt("Coins"), 10) << "written back at once: the next run loads it as sound";
    EXPECT_FALSE(again.ContainsError("damaged"));
}

TEST_F(FilePrefs, AChangedNumberOrKeyIsDamageAndThePreviousSaveIsLoaded) {
    for (const auto& [from, to] : {std::pair{"\"Coins\": 20", "\"Coins\": 21"},
                                   std::pair{"637134336000000000", "637134336000000001"},
                                   std::pair{"\"Coins\"", "\"Coint\""}}) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            FilePrefStore s(dir.string());
            s.SetInt("Coins", 10);
            ASSERT_TRUE(s.Save());
            s.SetInt("Coins", 20);
            s.SetString("DailyQuiz", "637134336000000000");
            ASSERT_TRUE(s.Save());
        }
        std::string text = ReadText(File());
        Replace(text, from, to);
        Write(File(), text);
        LogCapture log;
        FilePrefStore s(dir.string());
        EXPECT_TRUE(log.ContainsError("checksum")) << to;
        EXPECT_EQ(s.GetInt("Coins"), 10) << to;
        EXPECT_FALSE(s.HasKey("Coint")) << to;
        EXPECT_FALSE(s.HasKey("DailyQuiz")) << to;
        EXPECT_TRUE(s.LoadedPrevious()) << to;
    }
}

// Unknown sections and values of the wrong kind are damage even in a file without a checksum;
// with no previous save the game starts from defaults and says so.
TEST_F(FilePrefs, AnUnknownSectionIsDamageAndWithNoPreviousSaveTheDefaultsLoad) {
    Write(File(), R"({"inu": {"Coins": 7}, "text": {}})");
    LogCapture log;
    FilePrefStore s(dir.string());
    EXPECT_TRUE(log.ContainsError("unknown section"));
    EXPECT_FALSE(s.HasKey("Coins"));
    EXPECT_FALSE(s.LoadedPrevious());
    EXPECT_NE(s.LoadReport(), "") << "the player is told";
    EXPECT_FALSE(s.DamagedCopy().empty());
}

// Every single-bit flip and every truncation of a saved file loads either as saved or as the
// previous save, with a report; never a value silently changed.
TEST_F(FilePrefs, NoFlippedBitOrTruncationChangesALoadedValueSilently) {
    std::vector<std::pair<std::string, std::string>> saved, before;
    std::string current, previous;
    {
        FilePrefStore s(dir.string());
        s.SetInt("Coins", 35);
        s.SetInt("Level_", 2);
        s.SetString("DailyQuiz", "638000000000000000");
        ASSERT_TRUE(s.Save());
        before = s.Dump();
        s.SetInt("Coins", 47);
        s.SetInt("Level_", 3);
        ASSERT_TRUE(s.Save());
        saved = s.Dump();
        current = ReadText(File());
        previous = ReadText(s.PreviousPath());
    }
    int asSaved = 0, fromPrevious = 0, silent = 0;
    const auto check = [&](const std::string& damaged) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        Write(File(), damaged);
        Write(File() + ".previous", previous);
        LogCapture log;
        FilePrefStore s(dir.string());
        if (s.Dump() == saved && s.LoadReport().empty()) ++asSaved;
        else if (s.Dump() == before && s.LoadedPrevious() && log.ContainsError("damaged")) ++fromPrevious;
        else ++silent;
    };
    for (size_t bit = 0; bit < current.size() * 8; ++bit) {
        std::string damaged = current;
        damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << (bit % 8)));
        check(damaged);
    }
    for (size_t cut = 0; cut < current.size(); ++cut) check(current.substr(0, cut));
    EXPECT_EQ(silent, 0);
    EXPECT_GT(fromPrevious, 0);
    std::printf("%zu flips and %zu truncations: %d as saved, %d from the previous save, %d silently changed\n",
                current.size() * 8, current.size(), asSaved, fromPrevious, silent);
}

// A FIFO blocked the start for ever and a device was read without end: only a regular file is
// opened; anything else is left where it is, reported, and nothing is saved over it. A file
// larger than any store is damage, refused unread.
TEST_F(FilePrefs, OnlyARegularFileOfAStoresSizeIsRead) {
    ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0);
    auto opening = std::async(std::launch::async, [&] {
        LogCapture log;
        FilePrefStore s(dir.string());
        return std::pair{log.ContainsError("not a regular file"), s.SavesFail()};
    });
    if (opening.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "opening a FIFO blocks";
        const int writer = ::open(File().c_str(), O_WRONLY | O_NONBLOCK);  // lets the reader go
        if (writer >= 0) ::close(writer);
    }
    const auto [reported, refused] = opening.get();
    EXPECT_TRUE(reported);
    EXPECT_TRUE(refused) << "nothing is saved over it";
    fs::remove(File());

    fs::create_symlink("/dev/null", File());
    {
        LogCapture log;
        FilePrefStore s(dir.string());
        EXPECT_TRUE(log.ContainsError("not a regular file"));
        EXPECT_TRUE(s.DamagedCopy().empty()) << "a device is not moved";
    }
    fs::remove(File());

    {
        std::ofstream big(File());
        big << "{\"int\": {\"Coins\": 5}, \"text\": {\"Pad\": \"" << std::string(2 * 1024 * 1024, 'x') << "\"}}";
    }
    LogCapture log;
    FilePrefStore s(dir.string());
    EXPECT_TRUE(log.ContainsError("more than any store holds"));
    EXPECT_FALSE(s.HasKey("Coins"));
    EXPECT_FALSE(s.DamagedCopy().empty()) << "kept aside as damage";
}

// Without the lock two copies would both save and the last writer would silently win: a copy
// that cannot open the lock file saves nothing, says so, and saves again once it can lock.
TEST_F(FilePrefs, WithoutTheLockNothingIsSavedAndThePlayerIsTold) {
    fs::create_directories(dir / "prefs.lock");
    LogCapture log;
    FilePrefStore first(dir.string()), second(dir.string());
    first.SetInt("Coins", 1);
    second.SetInt("Coins", 2);
    EXPECT_FALSE(first.Save());
    EXPECT_FALSE(second.Save());
    EXPECT_FALSE(fs::exists(File())) << "neither copy wrote the file";
    EXPECT_TRUE(log.ContainsError("lock"));
    EXPECT_TRUE(first.SavesFail()) << "the save-problem notice shows it";
    EXPECT_NE(first.SaveProblem().find("prefs.lock"), std::string::npos) << first.SaveProblem();

    fs::remove(dir / "prefs.lock");
    EXPECT_TRUE(first.Save()) << "the lock is there to take now";
    EXPECT_FALSE(second.Save()) << "and the other copy finds it held";
    FilePrefStore reread(dir.string(), FilePrefStore::Access::ReadOnly);
    EXPECT_EQ(reread.GetInt("Coins"), 1);
}

// A prefs.json that is a link (to a synced folder, say) was replaced by a plain file at the first
// save; saves now go through the link to the file it names, which keeps its generations beside it.
TEST_F(FilePrefs, ALinkedFileIsWrittenThroughTheLink) {
    fs::create_directories(dir / "elsewhere");
    const fs::path real = dir / "elsewhere" / "real.json";
    fs::create_symlink(fs::path("elsewhere") / "real.json", File());  // dangling until the first save
    {
        FilePrefStore s(dir.string());
        s.SetInt("Coins", 5);
        ASSERT_TRUE(s.Save());
        s.SetInt("Coins", 6);
        ASSERT_TRUE(s.Save());
    }
    EXPECT_TRUE(fs::is_symlink(File())) << "the link stays a link";
    EXPECT_NE(ReadText(real.string()).find("\"Coins\": 6"), std::string::npos);
    EXPECT_NE(ReadText(real.string() + ".previous").find("\"Coins\": 5"), std::string::npos);
    FilePrefStore again(dir.string());
    EXPECT_EQ(again.GetInt("Coins"), 6);
}

// A save used to write, sync and rename on the main thread at the end of the frame. The frame
// now only hands a snapshot to the writer thread; a snapshot not yet written is replaced by a
// newer one; the store's end waits for the last write.
TEST_F(FilePrefs, SavesAreWrittenBesideTheFrameAndTheLastOneBeforeTheEnd) {
    {
        FilePrefStore s(dir.string());
        s.HoldWritesForTest(true);
        for (int coins = 1; coins <= 3; ++coins) {
            s.SetInt("Coins", coins);
            s.SaveChanges();  // the end of a frame
            EXPECT_FALSE(s.Dirty());
        }
        EXPECT_FALSE(fs::exists(File())) << "nothing is written in the frame";
        s.HoldWritesForTest(false);
        s.WaitForWrites();
        EXPECT_EQ(s.SaveAttempts(), 1) << "the newest snapshot replaced the two before it";
        EXPECT_EQ(FilePrefStore(dir.string(), FilePrefStore::Access::ReadOnly).GetInt("Coins"), 3);
        s.SetInt("Coins", 4);
        s.SaveChanges();
    }  // quitting
    EXPECT_EQ(FilePrefStore(dir.string(), FilePrefStore::Access::ReadOnly).GetInt("Coins"), 4);

    // Where there are no threads (the browser) the frame writes.
    FilePrefStore inFrame(dir.string(), FilePrefStore::Access::ReadWrite, FilePrefStore::Writes::InTheFrame);
    inFrame.SetInt("Coins", 5);
    inFrame.SaveChanges();
    EXPECT_EQ(FilePrefStore(dir.string(), FilePrefStore::Access::ReadOnly).GetInt("Coins"), 5);
}
