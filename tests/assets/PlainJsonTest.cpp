#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/PlainJson.h"
#include "engine/core/Errors.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Equal values and equal kinds all the way down: 1 and 1u and 1.0 compare equal as values,
// but the content reader tells whole numbers from decimals and signed from unsigned.
::testing::AssertionResult SameDocument(const Json& a, const Json& b, const std::string& at = "") {
    // Kinds are compared before values because 1 == 1.0 holds in this library. The type name is
    // "number" for whole and decimal numbers alike, so such a mismatch reads "number vs number"
    // and the path is what locates it.
    if (a.type() != b.type()) return ::testing::AssertionFailure() << at << ": " << a.type_name() << " vs " << b.type_name();
    if (a.is_object()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
        // The library's default object keeps its keys sorted, so two objects with equal keys can
        // be walked in step. The size check above keeps ib from running past its end.
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            if (ia.key() != ib.key()) return ::testing::AssertionFailure() << at << ": key " << ia.key() << " vs " << ib.key();
            // The path grows with the descent, so a difference in the second element of {"a": [1,
            // 2]} is reported at ".a[1]".
            if (auto r = SameDocument(*ia, *ib, at + "." + ia.key()); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": lengths differ";
        for (size_t i = 0; i < a.size(); ++i)
            if (auto r = SameDocument(a[i], b[i], at + "[" + std::to_string(i) + "]"); !r) return r;
        return ::testing::AssertionSuccess();
    }
    // 0.0 == -0.0 is true, so the comparison below would miss a lost minus sign.
    if (a.is_number_float() && std::signbit(a.get<double>()) != std::signbit(b.get<double>()))
        return ::testing::AssertionFailure() << at << ": signs of zero differ";
    if (a != b) return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
    return ::testing::AssertionSuccess();
}

TEST(PlainJson, ReadsWhatTheGeneralParserReadsExactly) {
    const char* documents[] = {
        R"({"a": 1, "b": -2, "c": 0, "d": -0, "e": 1.5, "f": -0.0, "g": 2e3, "h": 1E-2, "i": 12.5e+1})",
        R"({"max18": 999999999999999999, "min18": -999999999999999999, "pi": 3.141592653589793238})",
        R"({"tiny": 4.9e-324, "huge": 1.7976931348623157e308, "under": 1e-400, "long": 0.1000000000000000055511151231257827})",
        R"( [ true , false , null , [] , {} , [[1], {"x": [2]}] ] )",
        "{\"s\": \"plain words, with: punctuation {} [] ~\",\n\t\"\": \"empty key\"\r\n}",
        R"("just text")",
        "42",
    };
    for (const char* text : documents) {
        Json quick;
        ASSERT_TRUE(ParsePlainJson(text, quick, Assets::MAX_DEPTH)) << text;
        EXPECT_TRUE(SameDocument(quick, Json::parse(text))) << text;
    }
}

// Valid but not plain, or not JSON at all: declined, and the general parser has the last word.
TEST(PlainJson, DeclinesWhatItDoesNotHandle) {
    const std::string deep = std::string(33, '[') + std::string(33, ']');
    const std::string text[] = {
        R"({"escaped": "a\"b"})", R"({"unicode": "caf\u00e9"})", "{\"utf8\": \"caf\xc3\xa9\"}",
        "{\"tab\": \"a\tb\"}", R"({"big": 1234567890123456789})", R"({"big": -1234567890123456789})",
        R"({"over": 1e400})", R"({"a": 1,})", R"({"a" 1})", "[1 2]", R"({"a": 01})",
        R"({"a": 1.})", R"({"a": .5})", R"({"a": -})", R"({"a": 1e})", R"({"a": +1})", "tru", "nul", "[1] x",
        "", "   ", R"({"open": [1, 2)", R"({"a": "unterminated)", deep,
        R"({"same": 1, "other": 2, "same": {"x": 1}})",
    };
    for (const std::string& t : text) {
        Json quick;
        EXPECT_FALSE(ParsePlainJson(t, quick, Assets::MAX_DEPTH)) << t;
    }
    // The documents the general parser accepts come out as before.
    for (const std::string& t : {text[0], text[1], text[2], text[4]})
        EXPECT_TRUE(SameDocument(Assets::Parse(t, "x.json"), Json::parse(t))) << t;
}

// Content is plain, so start-up takes the quick way for every shipped file.
TEST(PlainJson, EveryShippedContentFileIsPlain) {
    // The walk covers the top level of the folder and does not descend into subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(WG_SOURCE_DIR) + "/content")) {
        std::string text;
        ASSERT_TRUE(Assets::ReadFile(entry.path().string(), text));
        Json quick;
        ASSERT_TRUE(ParsePlainJson(text, quick, Assets::MAX_DEPTH)) << entry.path();
        EXPECT_TRUE(SameDocument(quick, Json::parse(text))) << entry.path();
    }
}

// Valid JSON, but only the last of two equal keys would count: refused with the key's place,
// whichever parser reads it, and the same key in two objects is no repeat.
TEST(PlainJson, AKeyGivenTwiceInOneObjectIsRefusedWithItsPlace) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"same": 1, "other": 2, "same": [3]})", "x.json: same: "},
        {R"({"a": {"b": [0, {"c": 1, "c": 2}]}})", "x.json: a.b[1].c: "},
        {R"([{"k": "caf\u00e9", "k": 1}])", "x.json: [0].k: "},
        {R"({"e\u0073caped": 1, "escaped": 2})", "x.json: escaped: "},
    };
    for (const auto& c : cases) {
        try {
            Assets::Parse(c.text, "x.json");
            ADD_FAILURE() << c.text << " was read";
        } catch (const FormatError& e) {
            EXPECT_EQ(std::string(e.what()), std::string(c.expected) + "the key is given twice in one object (only the last would count)");
        }
    }
    EXPECT_NO_THROW(Assets::Parse(R"({"a": {"k": 1}, "b": {"k": 2}, "k": [{"k": 3}, {"k": 4}]})", "x.json"));
}

}  // namespace
}  // namespace engine
