// The tokens of a JSON text, read as the game has always read them (the lexer of nlohmann-json
// 3.11, which read the content first): the same characters counted, the same line and column,
// and the same words for a malformed token, so that every fault reads as it always has.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::detail {

struct JsonToken {
    enum Type { Structural, Literal, Text, Number, End, Fault } type = End;
    char symbol = 0;              // Structural: [ ] { } : ,   Literal: t f n
    const char* name = "";        // for the "unexpected ..." words
    const char* fault = nullptr;  // Fault: what is wrong
    size_t start = 0;             // the token's first character
};

class JsonLexer {
public:
    explicit JsonLexer(std::string_view text) : _text(text) {}

    JsonToken Scan();

    // A Text token's text, escapes decoded.
    const std::string& Value() const { return _value; }
    // Characters read so far, the end of input counting as one.
    size_t Read() const { return _read; }
    // The line and the characters read on it, as the words count them (a newline given back
    // after a number leaves that line's count at 0).
    size_t Line() const { return _lines + 1; }
    size_t Column() const { return _column; }
    // The characters "last read": from the last text or number begun (or the start) to here,
    // control characters shown as <U+XXXX>.
    std::string LastRead() const;

private:
    int Get();
    void Unget();
    bool SkipByteOrderMark();
    int Codepoint();
    bool Continues(const int* ranges, int count);
    JsonToken Word(JsonToken& t, const char* word, const char* name);
    JsonToken Text(JsonToken& t);
    JsonToken Number(JsonToken& t, int c);

    std::string_view _text;
    std::string _value;
    size_t _read = 0;
    size_t _lines = 0, _column = 0;
    size_t _resetAt = 0;
};

// `text` from `from` to `to`, control characters shown as <U+XXXX>.
std::string JsonShown(std::string_view text, size_t from, size_t to);

}  // namespace engine::detail
