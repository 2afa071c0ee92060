// The preference file as nlohmann-json wrote and read it before the game had its own reader:
// the same bytes for the same values, and the same words for the same damage.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/PrefStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        crc ^= static_cast<unsigned char>(ch);
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

// The file as the store wrote it with nlohmann-json.
std::string WrittenByNlohmann(const nlohmann::json& ints, const nlohmann::json& texts) {
    nlohmann::json doc = {{"int", ints}, {"text", texts}};
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", Crc32(doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    doc["checksum"] = std::string("crc32:") + crc;
    return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

class PrefFileText : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("wg-preftext-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

}  // namespace

TEST_F(PrefFileText, TheFileIsTheOneNlohmannJsonWroteAndReadsBack) {
    nlohmann::json ints = nlohmann::json::object(), texts = nlohmann::json::object();
    {
        FilePrefStore s(dir.string());
        EXPECT_EQ(s.FileText(), WrittenByNlohmann(ints, texts)) << "an empty store";
        const std::pair<const char*, int> numbers[] = {{"Coins", 120}, {"Low", -2147483647 - 1}, {"High", 2147483647},
                                                       {"a\"b\\c", 0}, {"caf\xc3\xa9", -1}, {"", 7}};
        for (const auto& [k, v] : numbers) {
            s.SetInt(k, v);
            ints[k] = v;
        }
        const std::pair<const char*, const char*> words[] = {{"Tab\tNew\nline", "\x01\x1f\x7f"}, {"Date", "637134336000000000"},
                                                             {"Emoji", "\xf0\x9f\x98\x80 \"quoted\" \\ /"}, {"Empty", ""}};
        for (const auto& [k, v] : words) {
            s.SetString(k, v);
            texts[k] = v;
        }
        EXPECT_EQ(s.FileText(), WrittenByNlohmann(ints, texts));
        ASSERT_TRUE(s.Save());
    }
    FilePrefStore again(dir.string());
    EXPECT_EQ(again.Damage(), "");
    EXPECT_EQ(again.GetInt("Low"), -2147483647 - 1);
    EXPECT_EQ(again.GetString("Tab\tNew\nline"), "\x01\x1f\x7f");
    EXPECT_EQ(again.GetString("Emoji"), "\xf0\x9f\x98\x80 \"quoted\" \\ /");
}

// A file that does not parse is reported in the library's own words, as players have seen them.
TEST_F(PrefFileText, DamageIsWordedAsNlohmannJsonWordedIt) {
    const std::string cases[] = {
        R"({"int": {"x": )",  // a save cut short, as the browser test leaves one
        "",
        R"({"int": {"Coins": 1e400}})",
        R"({"int": {"Coins": -1e999}, "text": {}})",
        R"({"int": {"Coins": 12,}})",
        "{\"text\": {\"a\": \"x\ny\"}}",
        R"({"int": {"Coins": 1} x)",
        R"({"int" {"Coins": 1}})",
        R"({"text": {"a": "\uDC00"}})",
        "{\"text\": {\"a\": \"caf\xc3\"}}",
        "6" + std::string(40, '['),  // the fault comes before the depth
        "{\"int\": " + std::string(40, '[') + "1" + std::string(40, ']') + ",}",
    };
    for (const std::string& text : cases) {
        std::string expected;
        try {
            expected = nlohmann::json::parse(text).dump();  // parsed: no case for this test
        } catch (const nlohmann::json::exception& e) {
            expected = e.what();
        }
        ASSERT_EQ(expected.rfind("[json.exception.", 0), 0u) << text;
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream((dir / "prefs.json").string()) << text;
        FilePrefStore s(dir.string());
        EXPECT_EQ(s.Damage(), expected) << text;
    }
    // Values that parse but the store cannot hold keep their own words, the first by key told.
    std::ofstream((dir / "prefs.json").string()) << R"({"int": {"Coins": 1, "Coins": 1.5}, "zz": {}, "aa": 1})";
    EXPECT_EQ(FilePrefStore(dir.string()).Damage(), "unknown section \"aa\"");
    std::ofstream((dir / "prefs.json").string()) << R"({"int": {"b": "x", "a": "y"}})";
    EXPECT_EQ(FilePrefStore(dir.string()).Damage(), "int value of \"a\" is not a whole number in the int range");
    std::ofstream((dir / "prefs.json").string()) << R"({"int": )" + std::string(40, '[') + std::string(40, ']') + "}";
    EXPECT_EQ(FilePrefStore(dir.string()).Damage(), "\"int\" is not an object") << "however deep";
    std::ofstream((dir / "prefs.json").string()) << R"({"int": {"Coins": 1.5, "Coins": 2}})";
    EXPECT_EQ(FilePrefStore(dir.string()).GetInt("Coins"), 2) << "a repeated key keeps its last value, as it did";
}
