/*
 * Turns a JSON text into an engine::Json document, or into the fault that stopped it. ReadJson
 * runs a Reader, whose loop takes tokens from the lexer and keeps its own record of the open
 * containers instead of recursing. Open puts a container into its parent, Place stores a value in
 * the innermost open one, and Close leaves it. _lists tracks each open container, _stack those
 * built into the document, and _leftOut counts the rest. Syntax faults are worded from the last
 * token scanned; ReadJson then decides whether a depth fault outranks them.
 */
#include "engine/assets/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/assets/JsonLexer.h"
#include "engine/text/DecimalText.h"

namespace engine {
namespace {
using detail::JsonLexer;
using detail::JsonToken;

// The offset of the first bracket that opens a level deeper than `maxDepth`, or npos.
size_t TooDeepAt(const std::string& text, int maxDepth) {
    // A plain count of brackets outside texts, so that it works on a malformed document too. With
    // maxDepth 1, `[x[` gives 2: the second bracket raises depth to 2.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string::npos;
}

bool Is(const JsonToken& t, char symbol) { return t.type == JsonToken::Structural && t.symbol == symbol; }

// Reads the grammar as the game's first JSON library did, state for state, so that a fault is
// found at the same token and told in the same words; builds the document on the way.
class Reader {
public:
    Reader(const std::string& text, Json& root, int maxDepth, RepeatedKeys keys, Deeper deeper)
        : _text(text), _lexer(text), _root(root), _maxDepth(maxDepth), _keys(keys), _deeper(deeper) {}

    std::optional<JsonReadFault> Read() {
        JsonToken t = Next();
        bool closed = false;  // a container just closed: go on in the one around it
        // At the top, `t` is the token where a value must stand, unless `closed` is set. Below the
        // switch a value is complete, and the container around it needs a comma or its closing
        // bracket.
        for (;;) {
            if (!closed) {
                switch (t.type) {
                    case JsonToken::Structural:
                        if (t.symbol == '{') {
                            if (!Open(Json::Object(), t.start)) return _fault;
                            t = Next();
                            // An empty object is allowed for here and not after a comma, where `}`
                            // stands in place of a key: `{"a":1,}` fails in Member.
                            if (Is(t, '}')) {
                                Close();
                                break;
                            }
                            if (!Member(t)) return _fault;
                            t = Next();
                            continue;
                        }
                        if (t.symbol == '[') {
                            if (!Open(Json::List(), t.start)) return _fault;
                            t = Next();
                            if (Is(t, ']')) {
                                Close();
                                break;
                            }
                            continue;
                        }
                        return Fail("value", "'[', '{', or a literal");
                    case JsonToken::Literal:
                        Place(t.symbol == 'n' ? Json() : Json::Bool(t.symbol == 't'));
                        break;
                    case JsonToken::Text: Place(Json::Text(_lexer.Value())); break;
                    case JsonToken::Number:
                        if (!AddNumber(t)) return _fault;
                        break;
                    case JsonToken::Fault: return Fail("value", nullptr);
                    case JsonToken::End: return Fail("value", "'[', '{', or a literal");
                }
            }
            closed = false;
            if (_lists.empty()) break;
            t = Next();
            if (_lists.back()) {
                if (Is(t, ',')) {
                    // The token after a comma must begin a value, so the `]` of `[1,]` goes to the
                    // switch and fails there.
                    t = Next();
                    continue;
                }
                if (!Is(t, ']')) return Fail("array", "']'");
            } else {
                if (Is(t, ',')) {
                    if (!Member(Next())) return _fault;
                    t = Next();
                    continue;
                }
                if (!Is(t, '}')) return Fail("object", "'}'");
            }
            Close();
            // The closed container is itself a finished value, so the next round skips the switch
            // and looks for what follows it in its parent.
            closed = true;
        }
        if (Next().type != JsonToken::End) return Fail("value", "end of input");
        // Told only now, with the whole text read, so that a syntax fault or an overflow further
        // on comes first.
        if (_repeated.empty()) return std::nullopt;
        return JsonReadFault{JsonReadFault::Kind::RepeatedKey, 0, _repeated};
    }

private:
    JsonToken Next() { return _last = _lexer.Scan(); }

    // A member's key at `t`, and the colon after it.
    bool Member(const JsonToken& t) {
        if (t.type != JsonToken::Text) {
            Fail("object key", "string literal");
            return false;
        }
        // Copied now, as a member's value that is a text would overwrite the lexer's; Place later
        // moves the key into the parent.
        _key = _lexer.Value();
        // With _leftOut at 0 the innermost open object is the top of _stack; otherwise the key
        // belongs to an object that isn't built.
        if (_keys == RepeatedKeys::Refuse && _repeated.empty() && _leftOut == 0 && _stack.back()->Contains(_key))
            _repeated = PlaceOf(_key);
        if (!Is(Next(), ':')) {
            Fail("object separator", "':'");
            return false;
        }
        return true;
    }

    // A whole number unsigned unless negative while it fits 64 bits, anything else a double.
    bool AddNumber(const JsonToken& t) {
        const char* const s = _text.data() + t.start;
        // Read() lies just past the number, as the lexer gave back the character after it; this
        // holds only until the next token is scanned.
        const char* const end = _text.data() + _lexer.Read();
        if (std::find_if(s, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == end) {
            if (*s == '-') {
                int64_t v = 0;
                if (std::from_chars(s, end, v).ec == std::errc()) {
                    Place(Json::Signed(v));
                    return true;
                }
            } else {
                uint64_t v = 0;
                // Fails when out of range, and the number then becomes a double:
                // 18446744073709551615 still fits, 18446744073709551616 does not.
                if (std::from_chars(s, end, v).ec == std::errc()) {
                    Place(Json::Unsigned(v));
                    return true;
                }
            }
        }
        double v = 0.0;
        ParseDecimal(std::string_view(s, static_cast<size_t>(end - s)), v);  // the lexer let only a number through
        // Tested before Place, so that a number too big is a fault even in a part left out.
        if (!std::isfinite(v)) {
            _fault = JsonReadFault{JsonReadFault::Kind::Overflow, t.start,
                                   "number overflow parsing '" + detail::JsonShown(_text, t.start, _lexer.Read()) + "'"};
            return false;
        }
        Place(Json::Decimal(v));
        return true;
    }

    std::optional<JsonReadFault> Fail(const char* context, const char* expected) {
        const size_t read = _lexer.Read();
        std::string words = "parse error at line " + std::to_string(_lexer.Line()) + ", column " + std::to_string(_lexer.Column()) +
                            ": syntax error while parsing " + context + " - ";
        const JsonToken& t = _last;
        if (t.type == JsonToken::Fault) words.append(t.fault).append("; last read: '").append(_lexer.LastRead()).append("'");
        else words.append("unexpected ").append(t.name);
        if (expected) words.append("; expected ").append(expected);
        // Points at the last character read: for `{"a":1,}` that is the eighth, so the offset is
        // 7.
        _fault = JsonReadFault{JsonReadFault::Kind::Syntax, read - 1, std::move(words)};
        return _fault;
    }

    // The member `key` of the innermost open object, placed as the content reader words places:
    // each open value is the last item of the one around it.
    std::string PlaceOf(const std::string& key) const {
        // For `[{"k":1,"k":2}]`, _stack holds the list and the object: the list's last index gives
        // `[0]`, then `.k` is added. This needs each container placed in its parent before it is
        // pushed, as Open does.
        std::string place;
        for (size_t i = 1; i < _stack.size(); ++i) {
            const Json& parent = *_stack[i - 1];
            if (parent.IsList()) {
                place.append("[").append(std::to_string(parent.Size() - 1)).append("]");
            } else {
                if (!place.empty()) place.append(".");
                place.append(parent.KeyAt(parent.Size() - 1));
            }
        }
        if (!place.empty()) place.append(".");
        return place.append(key);
    }
    Json* Place(Json value) {
        if (_leftOut > 0) return nullptr;
        if (_stack.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Json& parent = *_stack.back();
        if (parent.IsList()) return &parent.Append(std::move(value));
        return &parent.AddMember(std::move(_key), std::move(value));
    }
    bool Open(Json value, size_t at) {
        _lists.push_back(value.IsList());
        // A container too deep is not placed, so its parent shows no trace of it: `[[1]]` with
        // maxDepth 1 gives an empty list under LeaveOut. Its contents are still scanned for
        // faults.
        if (_leftOut > 0 || static_cast<int>(_stack.size()) >= _maxDepth) {
            if (_deeper == Deeper::Refuse) {
                _fault = JsonReadFault{JsonReadFault::Kind::TooDeep, at, "nested deeper than " + std::to_string(_maxDepth) + " levels"};
                return false;
            }
            ++_leftOut;
            return true;
        }
        // The pointer stays good while the container is open: its parent gains no further item
        // until this one is closed and popped.
        _stack.push_back(Place(std::move(value)));
        return true;
    }
    void Close() {
        _lists.pop_back();
        if (_leftOut > 0) {
            --_leftOut;
            return;
        }
        // Done once the object is whole, when _stack no longer holds a pointer to anything inside
        // it.
        if (_keys == RepeatedKeys::KeepLast) _stack.back()->DropRepeatedKeys();
        _stack.pop_back();
    }

    const std::string& _text;
    JsonLexer _lexer;
    Json& _root;
    const int _maxDepth;
    const RepeatedKeys _keys;
    const Deeper _deeper;
    std::vector<Json*> _stack;  // the open values built
    std::vector<bool> _lists;   // of every open value, whether it is a list (or an object)
    size_t _leftOut = 0;        // open values deeper than the document keeps
    std::string _key, _repeated;
    JsonToken _last;
    std::optional<JsonReadFault> _fault;
};

}  // namespace

std::optional<JsonReadFault> ReadJson(const std::string& text, Json& out, int maxDepth, RepeatedKeys keys, Deeper deeper) {
    out = Json();
    std::optional<JsonReadFault> fault = Reader(text, out, maxDepth, keys, deeper).Read();
    // A repeated key needs no depth check: under Deeper::Refuse the whole text was then read
    // without going too deep.
    if (!fault || fault->kind == JsonReadFault::Kind::RepeatedKey || deeper == Deeper::LeaveOut) return fault;
    // Too deep a document is told as that, whatever else is wrong with it.
    if (const size_t at = TooDeepAt(text, maxDepth); at != std::string::npos)
        return JsonReadFault{JsonReadFault::Kind::TooDeep, at, "nested deeper than " + std::to_string(maxDepth) + " levels"};
    return fault;
}

}  // namespace engine
