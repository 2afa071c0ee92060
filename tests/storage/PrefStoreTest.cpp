#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "testsupport/Harness.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
class FilePrefs : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("wg-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string File() const { return (dir / "prefs.json").string(); }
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
        EXPECT_FALSE(s.Save());
    }
    // A crash can also leave a torn temporary file behind.
    Write(File() + ".tmp", "{\"int\": {\"Coins\": 99");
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
    FilePrefStore again(dir.string());
    EXPECT_EQ(again.GetInt("Coins"), 1);
    EXPECT_TRUE(fs::exists(s.DamagedCopy())) << "the damaged copy is still there";
}

TEST_F(FilePrefs, WrongKindsInsideTheFileCountAsDamage) {
    Write(File(), R"({"int": {"Coins": "lots"}})");
    LogCapture log;
    FilePrefStore s(dir.string());
    EXPECT_TRUE(log.ContainsError("Coins"));
    EXPECT_EQ(s.GetInt("Coins", 5), 5);
}

TEST(PrefStore, TheEngineSavesAtTheEndOfAFrameWithChanges) {
    struct Saver : Component {
        void Update() override { PlayerPrefs::SetInt("Coins", PlayerPrefs::GetInt("Coins") + 1); }
    };
    Harness h;
    h.GetEngine().CreateGameObject("S")->AddComponent<Saver>();
    h.Step();
    EXPECT_FALSE(h.Prefs().Dirty());
    EXPECT_EQ(h.Prefs().GetInt("Coins"), 1);
}
