/*
 * Cuts a JSON text into tokens, one for each call of Scan, counting characters, lines and columns
 * on the way. Scan skips white space and chooses by the first character among the single symbols,
 * Word, Text and Number, which read on through Get. A fault comes back as a token carrying its
 * words, not as an exception. A text's decoded value lies in the lexer, not in the token, so a
 * caller must take it before scanning the next text.
 */
#include "engine/assets/JsonLexer.h"

#include <cstdio>

#include "engine/text/Utf8.h"

namespace engine::detail {
namespace {

constexpr int END = -1;  // no more characters

JsonToken Symbol(JsonToken& t, char symbol, const char* name) {
    t.type = JsonToken::Structural;
    t.symbol = symbol;
    t.name = name;
    return t;
}

JsonToken Faulty(JsonToken& t, const char* fault) {
    t.type = JsonToken::Fault;
    t.fault = fault;
    return t;
}

}  // namespace

// `to` may lie one past the text, since the lexer counts the end of input as a character read; the
// size check in the loop absorbs that.
std::string JsonShown(std::string_view text, size_t from, size_t to) {
    std::string out;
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

// A malformed word does not move the start of this stretch: for `["a", nul]` it still begins at
// the text at offset 1, and what is shown is `"a", nul]`.
std::string JsonLexer::LastRead() const { return JsonShown(_text, _resetAt, _read); }

JsonToken JsonLexer::Scan() {
    JsonToken t;
    if (_read == 0 && !SkipByteOrderMark()) return Faulty(t, "invalid BOM; must be 0xEF 0xBB 0xBF if given");
    int c;
    do c = Get();
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    // Get has already stepped past the character, hence the one taken off; on first reaching the
    // end of input this gives the text's size.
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
        case 0:  // a zero byte ends the text, as it ends a C string
        case END:
            t.type = JsonToken::End;
            t.name = "end of input";
            return t;
        default: return Faulty(t, "invalid literal");
    }
}

// Steps on even at the end of input, so that Unget can undo that step like any other. After a
// newline the column is 0 on the next line.
int JsonLexer::Get() {
    const int c = _read < _text.size() ? static_cast<unsigned char>(_text[_read]) : END;
    ++_read;
    ++_column;
    if (c == '\n') {
        ++_lines;
        _column = 0;
    }
    return c;
}

// Column 0 means that a newline was the last character read, so the line is taken back instead.
// The length of that line isn't kept, and the column stays 0.
void JsonLexer::Unget() {
    --_read;
    if (_column == 0) {
        if (_lines > 0) --_lines;
    } else {
        --_column;
    }
}

bool JsonLexer::SkipByteOrderMark() {
    if (Get() == 0xEF) return Get() == 0xBB && Get() == 0xBF;
    Unget();
    return true;
}

// Starts at the second letter, as Scan has read the first. What follows the word is not looked at:
// `truex` gives a true literal, and the x is a fault of the next token.
JsonToken JsonLexer::Word(JsonToken& t, const char* word, const char* name) {
    for (const char* w = word + 1; *w; ++w)
        if (Get() != static_cast<unsigned char>(*w)) return Faulty(t, "invalid literal");
    t.type = JsonToken::Literal;
    t.symbol = word[0];
    t.name = name;
    return t;
}

// Four hex digits of either case, as a number from 0 to 0xFFFF, or -1 at the first other
// character: `00e9` gives 14 * 16 + 9 = 233.
int JsonLexer::Codepoint() {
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

// Reads one byte for each pair in `ranges` and adds it to _value once it is in range; the caller
// has added the lead byte. The end of input, -1, lies below every range and so fails.
bool JsonLexer::Continues(const int* ranges, int count) {
    for (int i = 0; i < count; i += 2) {
        const int c = Get();
        if (c < ranges[i] || c > ranges[i + 1]) return false;
        _value += static_cast<char>(c);
    }
    return true;
}

JsonToken JsonLexer::Text(JsonToken& t) {
    _resetAt = t.start;
    _value.clear();
    static const char* const CONTROL[32] = {
        "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS", "HT", "LF", "VT", "FF", "CR", "SO", "SI",
        "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US"};
    for (;;) {
        const int c = Get();
        if (c == END) return Faulty(t, "invalid string: missing closing quote");
        if (c == '"') {
            t.type = JsonToken::Text;
            t.name = "string literal";
            return t;
        }
        if (c == '\\') {
            const int e = Get();
            switch (e) {
                case '"':
                case '\\':
                case '/': _value += static_cast<char>(e); continue;
                case 'b': _value += '\b'; continue;
                case 'f': _value += '\f'; continue;
                case 'n': _value += '\n'; continue;
                case 'r': _value += '\r'; continue;
                case 't': _value += '\t'; continue;
                case 'u': break;
                default: return Faulty(t, "invalid string: forbidden character after backslash");
            }
            const int first = Codepoint();
            if (first < 0) return Faulty(t, "invalid string: '\\u' must be followed by 4 hex digits");
            if (first >= 0xD800 && first <= 0xDBFF) {
                if (!(Get() == '\\' && Get() == 'u'))
                    return Faulty(t, "invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF");
                const int second = Codepoint();
                if (second < 0) return Faulty(t, "invalid string: '\\u' must be followed by 4 hex digits");
                if (second < 0xDC00 || second > 0xDFFF)
                    return Faulty(t, "invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF");
                const unsigned high = static_cast<unsigned>(first) - 0xD800u, low = static_cast<unsigned>(second) - 0xDC00u;
                engine::AppendUtf8(_value, 0x10000u + (high << 10) + low);
            } else if (first >= 0xDC00 && first <= 0xDFFF) {
                return Faulty(t, "invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF");
            } else {
                engine::AppendUtf8(_value, static_cast<unsigned>(first));
            }
            continue;
        }
        if (c < 0x20) {
            // The words are kept for the life of the process: a fault is worded once.
            static std::string words[32];
            // A token's fault is a bare pointer, so words put together here must outlive the call;
            // the other faults point at literals.
            std::string& w = words[c];
            if (w.empty()) {
                char hex[12];
                std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(c) & 0xFFu);
                w = std::string("invalid string: control character U+") + hex + " (" + CONTROL[c] + ") must be escaped to \\u" + hex;
                const char* shortForm = c == 8 ? "b" : c == 9 ? "t" : c == 10 ? "n" : c == 12 ? "f" : c == 13 ? "r" : nullptr;
                if (shortForm) w += std::string(" or \\") + shortForm;
            }
            return Faulty(t, w.c_str());
        }
        _value += static_cast<char>(c);
        if (c < 0x80) continue;
        // The continuation bytes each within their range, as pairs of lowest and highest.
        static const int TWO[] = {0x80, 0xBF}, E0[] = {0xA0, 0xBF, 0x80, 0xBF}, THREE[] = {0x80, 0xBF, 0x80, 0xBF},
                         ED[] = {0x80, 0x9F, 0x80, 0xBF}, F0[] = {0x90, 0xBF, 0x80, 0xBF, 0x80, 0xBF},
                         FOUR[] = {0x80, 0xBF, 0x80, 0xBF, 0x80, 0xBF}, F4[] = {0x80, 0x8F, 0x80, 0xBF, 0x80, 0xBF};
        bool ok;
        // The narrowed first ranges keep out what UTF-8 forbids: after 0xE0 and 0xF0 forms longer
        // than needed, after 0xED the surrogates, after 0xF4 anything above U+10FFFF. Lead bytes
        // 0x80 to 0xC1 and from 0xF5 up match no range and fail.
        if (c >= 0xC2 && c <= 0xDF) ok = Continues(TWO, 2);
        else if (c == 0xE0) ok = Continues(E0, 4);
        else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) ok = Continues(THREE, 4);
        else if (c == 0xED) ok = Continues(ED, 4);
        else if (c == 0xF0) ok = Continues(F0, 6);
        else if (c >= 0xF1 && c <= 0xF3) ok = Continues(FOUR, 6);
        else if (c == 0xF4) ok = Continues(F4, 6);
        else ok = false;
        if (!ok) return Faulty(t, "invalid string: ill-formed UTF-8 byte");
    }
}

// Checks the grammar and converts nothing; the reader converts the characters from t.start up to
// Read(). `c` is the first character, already read.
JsonToken JsonLexer::Number(JsonToken& t, int c) {
    _resetAt = t.start;
    const auto digit = [](int x) { return x >= '0' && x <= '9'; };
    if (c == '-') {
        c = Get();
        if (!digit(c)) return Faulty(t, "invalid number; expected digit after '-'");
    }
    // A leading zero stands alone: in `01` the number ends after the 0, and the 1 becomes a number
    // token of its own.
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
            if (!digit(Get())) return Faulty(t, "invalid number; expected digit after exponent sign");
        } else if (!digit(c)) {
            return Faulty(t, "invalid number; expected '+', '-', or digit after exponent");
        }
        while (digit(c = Get())) {
        }
    }
    Unget();  // the character after the number is the next token's
    t.type = JsonToken::Number;
    t.name = "number literal";
    return t;
}

}  // namespace engine::detail
