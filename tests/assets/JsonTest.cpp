// The one JSON reader of the game's files: the documents it builds and the words of its faults,
// which are the ones nlohmann-json gave when it read the content.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/Errors.h"

namespace engine {
namespace {

// The same document as nlohmann-json reads, kind by kind (whole numbers signed or unsigned as
// it types them, decimals bit for bit), objects member by member whatever their order.
::testing::AssertionResult SameAsNlohmann(const Json& a, const nlohmann::json& b, const std::string& at = "") {
    // The path in `at` grows with each level of the recursion, so a mismatch names its place: the
    // 2 in the nested list document below would be reported at [5][1].x[0].
    const auto fail = [&](const std::string& why) { return ::testing::AssertionFailure() << at << ": " << why; };
    // The reference document picks the branch, so a value of the right amount but the wrong kind
    // still fails.
    switch (b.type()) {
        case nlohmann::json::value_t::null: return a.IsNull() ? ::testing::AssertionSuccess() : fail("not null");
        case nlohmann::json::value_t::boolean:
            return a.IsBool() && a.AsBool() == b.get<bool>() ? ::testing::AssertionSuccess() : fail("boolean differs");
        // nlohmann-json types a whole number with a minus sign as signed, -0 included, and one
        // without as unsigned; the two kinds are kept apart here even where the amounts are equal.
        case nlohmann::json::value_t::number_integer:
            return a.GetKind() == Json::Kind::Signed && a.AsSigned() == b.get<int64_t>() ? ::testing::AssertionSuccess()
                                                                                          : fail("signed differs");
        case nlohmann::json::value_t::number_unsigned:
            return a.IsUnsigned() && a.AsUnsigned() == b.get<uint64_t>() ? ::testing::AssertionSuccess() : fail("unsigned differs");
        case nlohmann::json::value_t::number_float: {
            const double d = b.get<double>();
            // -0.0 == 0.0 holds for doubles, so the sign bit is compared as well; without it a
            // reader that lost the minus of -0.0 would pass.
            return a.IsDecimal() && a.AsDouble() == d && std::signbit(a.AsDouble()) == std::signbit(d)
                       ? ::testing::AssertionSuccess()
                       : fail("decimal differs");
        }
        case nlohmann::json::value_t::string:
            return a.IsText() && a.AsText() == b.get<std::string>() ? ::testing::AssertionSuccess() : fail("text differs");
        case nlohmann::json::value_t::array:
            // The sizes must agree before the loop, which indexes both lists with the same i.
            if (!a.IsList() || a.Size() != b.size()) return fail("list differs");
            for (size_t i = 0; i < a.Size(); ++i)
                if (auto r = SameAsNlohmann(a[i], b[i], at + "[" + std::to_string(i) + "]"); !r) return r;
            return ::testing::AssertionSuccess();
        case nlohmann::json::value_t::object:
            if (!a.IsObject() || a.Size() != b.size()) return fail("object differs");
            // Members are looked up by key because nlohmann-json's default object sorts its keys
            // while this one is walked by position. Equal sizes and every key found together mean
            // that neither side has a member more, as long as the keys here are distinct.
            for (size_t i = 0; i < a.Size(); ++i) {
                const auto it = b.find(a.KeyAt(i));
                if (it == b.end()) return fail("key " + a.KeyAt(i) + " only here");
                if (auto r = SameAsNlohmann(a[i], *it, at + "." + a.KeyAt(i)); !r) return r;
            }
            return ::testing::AssertionSuccess();
        // Binary and discarded values end here; neither comes out of a successful parse of JSON
        // text.
        default: return fail("a kind content has not");
    }
}

TEST(Json, ReadsWhatNlohmannJsonRead) {
    // Mostly values at the edge of a kind: 18446744073709551615 is the largest 64-bit unsigned
    // number, and one more has to become a decimal, as does one below the smallest signed number.
    // 1e-400 is too small for a double and reads as zero, whereas the overflowing 1e400 is a
    // fault, tested further down.
    const char* documents[] = {
        R"({"a": 1, "b": -2, "c": 0, "d": -0, "e": 1.5, "f": -0.0, "g": 2e3, "h": 1E-2, "i": 12.5e+1})",
        R"({"max": 18446744073709551615, "over": 18446744073709551616, "min": -9223372036854775808, "under": -9223372036854775809})",
        R"({"tiny": 4.9e-324, "huge": 1.7976931348623157e308, "gone": 1e-400, "long": 0.1000000000000000055511151231257827})",
        R"({"pi": 3.141592653589793238462643383279, "big": 123456789012345678901234567890})",
        R"({"zeros": [0e40, 0.0e-400, -0e5, 0E+0, 0.000000000000000000000000000001e30]})",
        R"( [ true , false , null , [] , {} , [[1], {"x": [2]}] ] )",
        "{\"s\": \"plain words, with: punctuation {} [] ~\",\n\t\"\": \"empty key\"\r\n}",
        R"({"escaped": "a\"b\\c\/d\b\f\n\r\t", "unicode": "caf\u00e9 \ud83d\ude00"})",
        "{\"utf8\": \"caf\xc3\xa9 \xf0\x9f\x98\x80\"}",
        R"("just text")",
        "42",
        "\xEF\xBB\xBF{\"after a byte order mark\": true}",
    };
    for (const char* text : documents) {
        EXPECT_TRUE(SameAsNlohmann(Assets::Parse(text, "x.json"), nlohmann::json::parse(text))) << text;
    }
    // The real content is held to the same comparison. Every entry directly in the folder has to
    // be a readable JSON file, since one that either parser refuses throws and fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(WG_SOURCE_DIR) + "/content")) {
        std::string text;
        ASSERT_TRUE(Assets::ReadFile(entry.path().string(), text));
        EXPECT_TRUE(SameAsNlohmann(Assets::Parse(text, "x.json"), nlohmann::json::parse(text))) << entry.path();
    }
}

// The preference file's way: a repeated key keeps its last value, at the place of its first.
Json ReadKeepingLast(const std::string& text) {
    // Goes to ReadJson directly because Assets::Parse refuses repeated keys. ReadJson hands back
    // something that tests true on a fault, hence EXPECT_FALSE; a fault is recorded but does not
    // stop the caller, which then gets whatever doc holds.
    Json doc;
    EXPECT_FALSE(ReadJson(text, doc, Assets::MAX_DEPTH, RepeatedKeys::KeepLast)) << text;
    return doc;
}

// Traced through: b enters first with 1, a follows, b is overwritten with 3, c is appended, b is
// overwritten with 5. Three members remain, in the order b, a, c, with b at 5.
TEST(Json, ARepeatedKeyKeepsItsLastValueInThePlaceOfItsFirst) {
    const std::string text = R"({"b": 1, "a": 2, "b": 3, "c": 4, "b": 5})";
    const Json doc = ReadKeepingLast(text);
    ASSERT_EQ(doc.Size(), 3u);
    EXPECT_EQ(doc.KeyAt(0), "b");
    EXPECT_EQ(doc[0].AsUnsigned(), 5u);
    EXPECT_EQ(doc.KeyAt(1), "a");
    EXPECT_EQ(doc.KeyAt(2), "c");
    // Building by hand has to follow the same rule: the second Add of b replaces the 1 with 5 and
    // adds no member, so the result equals the document that was read.
    Json built = Json::Object();
    built.Add("b", Json::Unsigned(1));
    built.Add("a", Json::Unsigned(2));
    built.Add("b", Json::Unsigned(5));
    built.Add("c", Json::Unsigned(4));
    EXPECT_EQ(built, doc);
    // nlohmann-json also lets the last of equal keys win, so the values agree although it does not
    // keep the order.
    EXPECT_TRUE(SameAsNlohmann(doc, nlohmann::json::parse(text)));
}

// Valid JSON, but only the last of two equal keys would count: content refuses it with the
// key's place, and the same key in two objects is no repeat.
TEST(Json, ContentRefusesAKeyGivenTwiceInOneObjectWithItsPlace) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"same": 1, "other": 2, "same": [3]})", "x.json: same: "},
        {R"({"a": {"b": [0, {"c": 1, "c": 2}]}})", "x.json: a.b[1].c: "},
        {R"([{"k": "caf\u00e9", "k": 1}])", "x.json: [0].k: "},
        {R"({"e\u0073caped": 1, "escaped": 2})", "x.json: escaped: "},
        {R"({"x": {"d": 1, "d": 2}, "y": 1, "y": 2})", "x.json: x.d: "},
    };
    for (const auto& c : cases) {
        try {
            // Parse has to throw; if it returns, the next line fails the test, since the catch
            // alone would let a silently accepted repeat pass.
            Assets::Parse(c.text, "x.json");
            ADD_FAILURE() << c.text << " was read";
        } catch (const FormatError& e) {
            EXPECT_EQ(std::string(e.what()), std::string(c.expected) + "the key is given twice in one object (only the last would count)");
        }
    }
    // The key k appears five times, but in five different objects: inside a, inside b, at the top
    // and in each of two list items.
    EXPECT_NO_THROW(Assets::Parse(R"({"a": {"k": 1}, "b": {"k": 2}, "k": [{"k": 3}, {"k": 4}]})", "x.json"));
    // A syntax fault, even one after the repeat, is told first.
    try {
        // The second a stands at column 10 and the stray brace at column 17, yet the message is
        // about the brace. Repeats are therefore only reported for text that is otherwise valid.
        Assets::Parse(R"({"a": 1, "a": 2,})", "x.json");
        ADD_FAILURE() << "was read";
    } catch (const FormatError& e) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // check; the rest of the wording is covered by the fault table.
        EXPECT_EQ(std::string(e.what()).rfind("x.json:1:17: parse error", 0), 0u) << e.what();
    }
}

// The readers neither convert nor throw: the number 7 is empty text and false, not "7" and true.
// Code that has to tell a wrong kind from a real zero or empty text must ask for the kind first.
// Find gives a null pointer both for a missing key and on a value that is no object.
TEST(Json, AValueReadAsAnotherKindIsThatKindsEmptyValue) {
    const Json doc = Assets::Parse(R"({"n": 7, "t": "x", "l": [1]})", "x.json");
    EXPECT_EQ(doc.Find("t")->AsDouble(), 0.0);
    EXPECT_EQ(doc.Find("n")->AsText(), "");
    EXPECT_FALSE(doc.Find("n")->AsBool());
    EXPECT_EQ(doc.Find("n")->Size(), 0u);
    EXPECT_EQ(doc.Find("l")->Find("x"), nullptr);
    EXPECT_EQ(doc.Find("missing"), nullptr);
}

// Every fault is worded as it was when nlohmann-json read the content, place for place.
TEST(Json, FaultsAreWordedAsBefore) {
    // The text is a std::string because two cases contain a zero byte and pass their length, 12
    // and 8; built from a plain literal they would end at that byte.
    struct Case {
        std::string text, words;  // the words after "x.json:"
    };
    const std::vector<Case> cases = {
        {R"()", R"(1:1: parse error at line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal)"},
        {R"(   )", R"(1:4: parse error at line 1, column 4: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal)"},
        {R"({"a": 1,})", R"(1:9: parse error at line 1, column 9: syntax error while parsing object key - unexpected '}'; expected string literal)"},
        {R"({"a" 1})", R"(1:6: parse error at line 1, column 6: syntax error while parsing object separator - unexpected number literal; expected ':')"},
        {R"({"a": })", R"(1:7: parse error at line 1, column 7: syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal)"},
        {R"({"a": 1 "b": 2})", R"(1:11: parse error at line 1, column 11: syntax error while parsing object - unexpected string literal; expected '}')"},
        {R"([1 2])", R"(1:4: parse error at line 1, column 4: syntax error while parsing array - unexpected number literal; expected ']')"},
        {R"([1,])", R"(1:4: parse error at line 1, column 4: syntax error while parsing value - unexpected ']'; expected '[', '{', or a literal)"},
        {R"([})", R"(1:2: parse error at line 1, column 2: syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal)"},
        {R"({tru: 1})", R"(1:5: parse error at line 1, column 5: syntax error while parsing object key - invalid literal; last read: '{tru:'; expected string literal)"},
        {R"({"a": tru})", R"(1:10: parse error at line 1, column 10: syntax error while parsing value - invalid literal; last read: '"a": tru}')"},
        {R"({"a": nul, "b": 1})", R"(1:10: parse error at line 1, column 10: syntax error while parsing value - invalid literal; last read: '"a": nul,')"},
        {R"({"a": falsy})", R"(1:11: parse error at line 1, column 11: syntax error while parsing value - invalid literal; last read: '"a": falsy')"},
        {R"([1 tru])", R"(1:7: parse error at line 1, column 7: syntax error while parsing array - invalid literal; last read: '1 tru]'; expected ']')"},
        {R"({"a" "b)", R"(1:8: parse error at line 1, column 8: syntax error while parsing object separator - invalid string: missing closing quote; last read: '"b'; expected ':')"},
        {R"({"a": "x\qy"})", R"(1:10: parse error at line 1, column 10: syntax error while parsing value - invalid string: forbidden character after backslash; last read: '"x\q')"},
        {R"({"x\q": 1})", R"(1:5: parse error at line 1, column 5: syntax error while parsing object key - invalid string: forbidden character after backslash; last read: '"x\q'; expected string literal)"},
        {R"({"a": "unterminated)", R"(1:20: parse error at line 1, column 20: syntax error while parsing value - invalid string: missing closing quote; last read: '"unterminated')"},
        {R"({"a": "\u12"})", R"(1:12: parse error at line 1, column 12: syntax error while parsing value - invalid string: '\u' must be followed by 4 hex digits; last read: '"\u12"')"},
        {R"({"a": "\uD800"})", R"(1:14: parse error at line 1, column 14: syntax error while parsing value - invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF; last read: '"\uD800"')"},
        {R"({"a": "\uD800\u0041"})", R"(1:19: parse error at line 1, column 19: syntax error while parsing value - invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF; last read: '"\uD800\u0041')"},
        {R"({"a": "\uDC00"})", R"(1:13: parse error at line 1, column 13: syntax error while parsing value - invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF; last read: '"\uDC00')"},
        {R"({"cameraSpeed": 1e400})", R"(1:17: number overflow parsing '1e400')"},
        {R"({"x": -1e999})", R"(1:7: number overflow parsing '-1e999')"},
        {R"({"a": 1.})", R"(1:9: parse error at line 1, column 9: syntax error while parsing value - invalid number; expected digit after '.'; last read: '1.}')"},
        {R"({"a": .5})", R"(1:7: parse error at line 1, column 7: syntax error while parsing value - invalid literal; last read: '"a": .')"},
        {R"({"a": -})", R"(1:8: parse error at line 1, column 8: syntax error while parsing value - invalid number; expected digit after '-'; last read: '-}')"},
        {R"({"a": -x})", R"(1:8: parse error at line 1, column 8: syntax error while parsing value - invalid number; expected digit after '-'; last read: '-x')"},
        {R"({"a": 1e})", R"(1:9: parse error at line 1, column 9: syntax error while parsing value - invalid number; expected '+', '-', or digit after exponent; last read: '1e}')"},
        {R"({"a": 1e+})", R"(1:10: parse error at line 1, column 10: syntax error while parsing value - invalid number; expected digit after exponent sign; last read: '1e+}')"},
        {R"({"a": +1})", R"(1:7: parse error at line 1, column 7: syntax error while parsing value - invalid literal; last read: '"a": +')"},
        {R"({"a": 01})", R"(1:8: parse error at line 1, column 8: syntax error while parsing object - unexpected number literal; expected '}')"},
        {R"([1] x)", R"(1:5: parse error at line 1, column 5: syntax error while parsing value - invalid literal; last read: '1] x'; expected end of input)"},
        {R"([1] [2])", R"(1:5: parse error at line 1, column 5: syntax error while parsing value - unexpected '['; expected end of input)"},
        {R"({} })", R"(1:4: parse error at line 1, column 4: syntax error while parsing value - unexpected '}'; expected end of input)"},
        {R"(  ,)", R"(1:3: parse error at line 1, column 3: syntax error while parsing value - unexpected ','; expected '[', '{', or a literal)"},
        {R"(x)", R"(1:1: parse error at line 1, column 1: syntax error while parsing value - invalid literal; last read: 'x')"},
        {R"(@)", R"(1:1: parse error at line 1, column 1: syntax error while parsing value - invalid literal; last read: '@')"},
        {R"([1, 2)", R"(1:6: parse error at line 1, column 6: syntax error while parsing array - unexpected end of input; expected ']')"},
        {R"({"a": {"b": [1, 2}]})", R"(1:18: parse error at line 1, column 18: syntax error while parsing array - unexpected '}'; expected ']')"},
        {R"({"a":1,,"b":2})", R"(1:8: parse error at line 1, column 8: syntax error while parsing object key - unexpected ','; expected string literal)"},
        {R"({"a":1 , })", R"(1:10: parse error at line 1, column 10: syntax error while parsing object key - unexpected '}'; expected string literal)"},
        {R"([,1])", R"(1:2: parse error at line 1, column 2: syntax error while parsing value - unexpected ','; expected '[', '{', or a literal)"},
        {R"({,})", R"(1:2: parse error at line 1, column 2: syntax error while parsing object key - unexpected ','; expected string literal)"},
        {R"({"a"})", R"(1:5: parse error at line 1, column 5: syntax error while parsing object separator - unexpected '}'; expected ':')"},
        {R"({"a":})", R"(1:6: parse error at line 1, column 6: syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal)"},
        {R"(["a" : 1])", R"(1:6: parse error at line 1, column 6: syntax error while parsing array - unexpected ':'; expected ']')"},
        {std::string("{\"a\": \"x\ny\"}"), R"(1:9: parse error at line 2, column 0: syntax error while parsing value - invalid string: control character U+000A (LF) must be escaped to \u000A or \n; last read: '"x<U+000A>')"},
        {std::string("{\"a\": \"x\0y\"}", 12), R"(1:9: parse error at line 1, column 9: syntax error while parsing value - invalid string: control character U+0000 (NUL) must be escaped to \u0000; last read: '"x<U+0000>')"},
        {std::string("{\"a\": \0}", 8), R"(1:7: parse error at line 1, column 7: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal)"},
        {std::string("{\"a\": \"caf\xc3\"}"), "1:12: parse error at line 1, column 12: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"caf\xC3\"'"},
        {std::string("\xEF\xBB\xBF{\"a\": }"), R"(1:10: parse error at line 1, column 10: syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal)"},
        {std::string("{\n\"a\":\n tru\n}"), R"(3:5: parse error at line 4, column 0: syntax error while parsing value - invalid literal; last read: '"a":<U+000A> tru<U+000A>')"},
        {std::string(40, '['), R"(1:33: nested deeper than 32 levels)"},
        {std::string("{\"a\":\r\n 1 2}"), R"(2:4: parse error at line 2, column 4: syntax error while parsing object - unexpected number literal; expected '}')"},
    };
    // The "last read" part starts at the latest string or number, or at the beginning of the text
    // if there was none. A broken literal does not restart it, which is why {"a": tru} quotes from
    // "a" onwards while {"a": 1.} quotes only the number. Control characters in it are shown as
    // <U+000A>, so a message stays on one line.
    for (const Case& c : cases) {
        try {
            Assets::Parse(c.text, "x.json");
            ADD_FAILURE() << c.text << " was read";
        } catch (const FormatError& e) {
            // The whole message is compared, so any change of wording or position in the reader
            // shows up here. A zero byte has two outcomes in the table: inside a string it is a
            // control character that needs escaping, outside one it counts as the end of the
            // input.
            EXPECT_EQ(std::string(e.what()), "x.json:" + c.words) << c.text;
        }
    }
}

// What the preference file writes reads back as it was, whatever bytes the text held.
TEST(Json, QuotedTextReadsBack) {
    // Covers what has to be escaped (quote, backslash, control bytes down to 0x01), what may pass
    // as it is (multi-byte UTF-8), and the empty text.
    const std::string texts[] = {"plain", "a\"b\\c", "line\nnext\ttab\x01\x1f", "caf\xc3\xa9 \xf0\x9f\x98\x80", ""};
    for (const std::string& t : texts) {
        std::string written;
        Json::AppendQuoted(written, t);
        // A quoted text alone is a complete document, so it can be parsed without an object around
        // it.
        EXPECT_EQ(Assets::Parse(written, "x.json").AsText(), t) << written;
    }
    std::string broken;
    // The literal is split because a hex escape takes every hex digit that follows, and b is one.
    // Neither 0xFF nor a lone 0xC3 is valid UTF-8, and the parser refuses such bytes, so writing
    // replaces each with U+FFFD (EF BF BD). The text then reads back, but the original bytes are
    // lost.
    Json::AppendQuoted(broken, "a\xff" "b\xc3");
    EXPECT_EQ(Assets::Parse(broken, "x.json").AsText(), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {
// A large object takes the other way to its repeated keys, to the same end.
TEST(Json, ALargeObjectKeepsTheLastValueOfARepeatedKeyToo) {
    std::string text = "{";
    // Keys wrap at 150: k0 to k149 first get the values 0 to 149, then k0 to k49 come again with
    // 150 to 199. The last member closes the object instead of adding a comma.
    for (int i = 0; i < 200; ++i) text += "\"k" + std::to_string(i % 150) + "\": " + std::to_string(i) + (i < 199 ? ", " : "}");
    const Json doc = ReadKeepingLast(text);
    // 200 members were written and 50 of them repeat a key, which leaves 150, still in the order
    // of first appearance.
    ASSERT_EQ(doc.Size(), 150u);
    EXPECT_EQ(doc.KeyAt(0), "k0");
    EXPECT_EQ(doc[0].AsUnsigned(), 150u);
    EXPECT_EQ(doc.KeyAt(149), "k149");
    // The border between the two groups: k49 is the last key given twice and holds 199, while k50
    // was given once and keeps 50.
    EXPECT_EQ(doc[49].AsUnsigned(), 199u);
    EXPECT_EQ(doc[50].AsUnsigned(), 50u);
}
}  // namespace
}  // namespace engine
