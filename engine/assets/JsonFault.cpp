/*
 * Builds the message for a JSON fault whose kind and offset are already known. JsonFaultText scans
 * the text again from its start with Lexer, one token at a time, until it reaches the fault, a
 * malformed token or the end. On the way it tracks the open brackets and the token before, which
 * tell whether a key or a value was due. The message then joins the lexer's line and column, what
 * was being parsed, and what was found and expected. Positions come from the lexer's running
 * counts, so one Lexer serves one pass.
 */
#include "engine/assets/JsonFault.h"

#include <cstdio>
#include <initializer_list>
#include <vector>

namespace engine::detail {
namespace {

// Get returns bytes as 0 to 255, so -1 cannot be mistaken for one.
constexpr int END = -1;  // no more characters

// One token, read as nlohmann-json's lexer reads it, with its counting of characters read
// (the end of input counts as one character read).
struct Token {
    enum Type { Structural, Literal, Text, Number, End, Fault } type = End;
    char symbol = 0;             // for Structural: [ ] { } : ,
    const char* name = "";       // for the "unexpected ..." words
    // Not owned: it must point at a literal or at text that outlives the lexer.
    const char* fault = nullptr; // for Fault: what is wrong
    size_t start = 0;            // the first character of the token
};

// Checks tokens and counts characters but decodes no values, as the message needs only positions
// and the raw text.
class Lexer {
public:
    explicit Lexer(std::string_view text) : _text(text) {}

    // Characters read so far, as the position in the words counts them.
    size_t Read() const { return _read; }
    // The line and the characters read on it, counted as the words count them (a newline given
    // back after a number leaves the count of that line at 0).
    size_t Line() const { return _lines + 1; }
    size_t Column() const { return _column; }
    // Where the characters "last read" begin: the last text or number begun, or the start.
    size_t ResetAt() const { return _resetAt; }

    Token Scan() {
        Token t;
        // Checked only before the first character. A complete mark is skipped, and the token is
        // read from what follows it.
        if (_read == 0 && !SkipByteOrderMark()) return Faulty(t, "invalid BOM; must be 0xEF 0xBB 0xBF if given");
        int c;
        do c = Get();
        while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
        // The index of the character just read. At the end of the text this is the text's size, as
        // Get counts the end too.
        t.start = _read - 1;
        switch (c) {
            case '[': return Symbol(t, '[', "'['");
            case ']': return Symbol(t, ']', "']'");
            case '{': return Symbol(t, '{', "'{'");
            case '}': return Symbol(t, '}', "'}'");
            case ':': return Symbol(t, ':', "':'");
            case ',': return Symbol(t, ',', "','");
            case 't': return Word(t, "true", "true literal");
            case 'f': return Word(t, "false", "false literal");
            case 'n': return Word(t, "null", "null literal");
            case '"': return Text(t);
            case '-':
            case '0':
            case '1':
            case '2':
            case '3':
            case '4':
            case '5':
            case '6':
            case '7':
            case '8':
            case '9': return Number(t, c);
            // A zero byte between tokens ends the input just as the real end does.
            case 0:
            case END:
                t.type = Token::End;
                t.name = "end of input";
                return t;
            default: return Faulty(t, "invalid literal");
        }
    }

private:
    // Counts even a read past the end, so Read() can exceed the text's size. A newline belongs to
    // the line it opens, as that line's column 0.
    int Get() {
        const int c = _read < _text.size() ? static_cast<unsigned char>(_text[_read]) : END;
        ++_read;
        ++_column;
        if (c == '\n') {
            ++_lines;
            _column = 0;
        }
        return c;
    }
    // Undoes the counts of one Get. Column 0 means a newline is being given back: the line count
    // drops, but the length of the line before is not known, so the column stays 0.
    void Unget() {
        --_read;
        if (_column == 0) {
            if (_lines > 0) --_lines;
        } else {
            --_column;
        }
    }

    bool SkipByteOrderMark() {
        // Once 0xEF is seen the other two bytes must follow; reading stops at the first wrong one,
        // which sets the column in the message.
        if (Get() == 0xEF) return Get() == 0xBB && Get() == 0xBF;
        Unget();
        return true;
    }

    static Token Symbol(Token& t, char symbol, const char* name) {
        t.type = Token::Structural;
        t.symbol = symbol;
        t.name = name;
        return t;
    }
    static Token Faulty(Token& t, const char* fault) {
        t.type = Token::Fault;
        t.fault = fault;
        return t;
    }

    Token Word(Token& t, const char* word, const char* name) {
        // Scan has already read the first letter. What follows the word is not looked at: in
        // "truex" this token is true, and the x becomes a fault of the next one.
        for (const char* w = word + 1; *w; ++w)
            if (Get() != static_cast<unsigned char>(*w)) return Faulty(t, "invalid literal");
        t.type = Token::Literal;
        t.name = name;
        return t;
    }

    // Four hex digits after \u, or -1.
    int Codepoint() {
        // Each digit shifts the value by four bits: 00e9 goes 0, 0, 14, then 14 * 16 + 9 = 233.
        int v = 0;
        for (int i = 0; i < 4; ++i) {
            const int c = Get();
            int digit;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else return -1;
            v = v * 16 + digit;
        }
        return v;
    }

    // Reads the continuation bytes of a UTF-8 sequence, each within its range [lo, hi].
    bool Continues(std::initializer_list<int> ranges) {
        // The ranges come in pairs, one pair for each byte: {0xA0, 0xBF, 0x80, 0xBF} reads two
        // bytes. A wrong byte is already counted when this returns, so it shows in the "last read"
        // part. END is below every range and fails as well.
        for (auto r = ranges.begin(); r != ranges.end(); r += 2) {
            const int c = Get();
            if (c < r[0] || c > r[1]) return false;
        }
        return true;
    }

    Token Text(Token& t) {
        // Set before reading, so that a fault inside the string shows it from its opening quote.
        _resetAt = t.start;
        static const char* const CONTROL[32] = {
            "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS", "HT", "LF", "VT", "FF", "CR", "SO", "SI",
            "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US"};
        for (;;) {
            const int c = Get();
            // Must come before the control character test: END is negative and would index the
            // tables below out of range.
            if (c == END) return Faulty(t, "invalid string: missing closing quote");
            if (c == '"') {
                t.type = Token::Text;
                t.name = "string literal";
                return t;
            }
            if (c == '\\') {
                const int e = Get();
                // A short escape is complete after one character, so nothing more is checked.
                if (e == '"' || e == '\\' || e == '/' || e == 'b' || e == 'f' || e == 'n' || e == 'r' || e == 't') continue;
                if (e != 'u') return Faulty(t, "invalid string: forbidden character after backslash");
                const int first = Codepoint();
                if (first < 0) return Faulty(t, "invalid string: '\\u' must be followed by 4 hex digits");
                if (first >= 0xD800 && first <= 0xDBFF) {
                    // The second Get runs only when the first gave a backslash, so the count stops
                    // at the first wrong character.
                    if (!(Get() == '\\' && Get() == 'u'))
                        return Faulty(t, "invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF");
                    const int second = Codepoint();
                    if (second < 0) return Faulty(t, "invalid string: '\\u' must be followed by 4 hex digits");
                    if (second < 0xDC00 || second > 0xDFFF)
                        return Faulty(t, "invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF");
                } else if (first >= 0xDC00 && first <= 0xDFFF) {
                    return Faulty(t, "invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF");
                }
                continue;
            }
            if (c < 0x20) {
                // The words are kept for the life of the process: a fault is worded once.
                static std::string words[32];
                // The token keeps a bare pointer to these words, so they must outlast this call; a
                // local string would leave it dangling.
                std::string& w = words[c];
                if (w.empty()) {
                    char hex[12];
                    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(c) & 0xFFu);
                    w = std::string("invalid string: control character U+") + hex + " (" + CONTROL[c] +
                        ") must be escaped to \\u" + hex;
                    const char* shortForm = c == 8 ? "b" : c == 9 ? "t" : c == 10 ? "n" : c == 12 ? "f" : c == 13 ? "r" : nullptr;
                    if (shortForm) w += std::string(" or \\") + shortForm;
                }
                return Faulty(t, w.c_str());
            }
            if (c < 0x80) continue;
            bool ok;
            // The second byte's range depends on the first, which refuses overlong forms,
            // surrogates and values above U+10FFFF.
            if (c >= 0xC2 && c <= 0xDF) ok = Continues({0x80, 0xBF});
            else if (c == 0xE0) ok = Continues({0xA0, 0xBF, 0x80, 0xBF});
            else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) ok = Continues({0x80, 0xBF, 0x80, 0xBF});
            else if (c == 0xED) ok = Continues({0x80, 0x9F, 0x80, 0xBF});
            else if (c == 0xF0) ok = Continues({0x90, 0xBF, 0x80, 0xBF, 0x80, 0xBF});
            else if (c >= 0xF1 && c <= 0xF3) ok = Continues({0x80, 0xBF, 0x80, 0xBF, 0x80, 0xBF});
            else if (c == 0xF4) ok = Continues({0x80, 0x8F, 0x80, 0xBF, 0x80, 0xBF});
            else ok = false;
            if (!ok) return Faulty(t, "invalid string: ill-formed UTF-8 byte");
        }
    }

    // Takes the first character, already read by Scan. After each part, c holds the first
    // character that does not belong to it, and that decides whether a fraction or an exponent
    // follows.
    Token Number(Token& t, int c) {
        _resetAt = t.start;
        const auto digit = [](int x) { return x >= '0' && x <= '9'; };
        if (c == '-') {
            c = Get();
            if (!digit(c)) return Faulty(t, "invalid number; expected digit after '-'");
        }
        // A leading zero stands alone: "012" reads as the number 0, and 12 is left for the next
        // token.
        if (c != '0')
            while (digit(c = Get())) {
            }
        else
            c = Get();
        if (c == '.') {
            if (!digit(Get())) return Faulty(t, "invalid number; expected digit after '.'");
            while (digit(c = Get())) {
            }
        }
        if (c == 'e' || c == 'E') {
            c = Get();
            if (c == '+' || c == '-') {
                // After a sign a digit must still come, so "1e+" is a fault here, while "1e5" has
                // its first digit in c already.
                if (!digit(Get())) return Faulty(t, "invalid number; expected digit after exponent sign");
            } else if (!digit(c)) {
                return Faulty(t, "invalid number; expected '+', '-', or digit after exponent");
            }
            while (digit(c = Get())) {
            }
        }
        Unget();  // the character after the number is the next token's
        t.type = Token::Number;
        t.name = "number literal";
        return t;
    }

    std::string_view _text;
    size_t _read = 0;
    size_t _lines = 0, _column = 0;
    size_t _resetAt = 0;
};

// The characters from `from` up to `to`, control characters shown as <U+XXXX>.
std::string Shown(std::string_view text, size_t from, size_t to) {
    std::string out;
    // The end may lie past the text, since the end of input counts as a character read; the size
    // check stops there.
    for (size_t i = from; i < to && i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c <= 0x1F) {
            char code[12];
            std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(c));
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

// `offset` is the byte where the fault was found, and `place` receives the byte position the
// message speaks of.
std::string JsonFaultText(std::string_view text, size_t offset, JsonFault fault, size_t& place) {
    Lexer lexer(text);
    if (fault == JsonFault::NumberTooBig) {
        // Read up to the number, then the number itself.
        Token t;
        // Stops at the first token that reaches past the offset. For "[1e999]" and offset 1, the
        // bracket ends at 1 and the loop goes on; the number ends at 6, so the message shows
        // 1e999.
        do t = lexer.Scan();
        while (lexer.Read() <= offset && t.type != Token::End && t.type != Token::Fault);
        place = t.start;
        return "number overflow parsing '" + Shown(text, t.start, lexer.Read()) + "'";
    }
    // The tokens up to the one at the fault, with enough of the grammar's state to tell a key
    // from a value.
    std::vector<char> open;
    char before = 0;
    Token t;
    for (;;) {
        t = lexer.Scan();
        // Leaves before the token is recorded, so `open` and `before` describe what stands ahead
        // of the fault.
        if (t.type == Token::Fault || t.type == Token::End || lexer.Read() > offset) break;
        if (t.type == Token::Structural) {
            if (t.symbol == '[' || t.symbol == '{') open.push_back(t.symbol);
            else if ((t.symbol == ']' || t.symbol == '}') && !open.empty()) open.pop_back();
        }
        // Literals, texts and numbers all count as 'v', since only the structural characters
        // matter for finding a key's place.
        before = t.type == Token::Structural ? t.symbol : 'v';
    }
    const char* context = "value";
    const char* expected = "'[', '{', or a literal";
    bool expectedAfterFault = false;  // a malformed token at a value's place is told without it
    switch (fault) {
        case JsonFault::Empty:
        // Keeps the words for a value set above.
        case JsonFault::BadValue: break;
        case JsonFault::AfterRoot:
            expected = "end of input";
            expectedAfterFault = true;
            break;
        case JsonFault::BadKey:
            context = "object key";
            expected = "string literal";
            expectedAfterFault = true;
            break;
        case JsonFault::MissingColon:
            context = "object separator";
            expected = "':'";
            expectedAfterFault = true;
            break;
        case JsonFault::ObjectNotEnded:
            context = "object";
            expected = "'}'";
            expectedAfterFault = true;
            break;
        case JsonFault::ListNotEnded:
            context = "array";
            expected = "']'";
            expectedAfterFault = true;
            break;
        case JsonFault::InToken:
        case JsonFault::NumberTooBig:
            // Directly inside an object, after '{' or ',', a key was due. In "{x}" the x is
            // therefore reported as a bad object key; after a ':' it would be a bad value.
            if (!open.empty() && open.back() == '{' && (before == '{' || before == ',')) {
                context = "object key";
                expected = "string literal";
                expectedAfterFault = true;
            }
            break;
    }
    const size_t read = lexer.Read();
    // The last character read, counted from 0. Scan has read at least one, so this does not go
    // below 0; at the end of input it is the text's size.
    place = read - 1;
    std::string words = "parse error at line " + std::to_string(lexer.Line()) + ", column " + std::to_string(lexer.Column()) +
                        ": syntax error while parsing " + context + " - ";
    if (t.type == Token::Fault) {
        // A malformed token tells what is wrong in it and shows the text from the last string or
        // number begun: "{x}" gives "invalid literal; last read: '{x'; expected string literal".
        words += std::string(t.fault) + "; last read: '" + Shown(text, lexer.ResetAt(), read) + "'";
        if (expectedAfterFault) words += std::string("; expected ") + expected;
    } else {
        words += std::string("unexpected ") + t.name + "; expected " + expected;
    }
    return words;
}

}  // namespace engine::detail
