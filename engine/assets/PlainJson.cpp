#include "engine/assets/PlainJson.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {
namespace {

using Json = nlohmann::json;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class PlainReader {
public:
    PlainReader(std::string_view text, int maxDepth) : _p(text.data()), _end(text.data() + text.size()), _maxDepth(maxDepth) {}

    bool Document(Json& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        return _p == _end;
    }

private:
    void SkipSpace() {
        while (_p < _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
    }
    bool At(char c) const { return _p < _end && *_p == c; }

    bool Value(Json& out, int depth) {
        if (_p == _end) return false;
        switch (*_p) {
            case '{': return Object(out, depth + 1);
            case '[': return Array(out, depth + 1);
            case '"': {
                std::string text;
                if (!String(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't': return Literal("true", out, Json(true));
            case 'f': return Literal("false", out, Json(false));
            case 'n': return Literal("null", out, Json(nullptr));
            default: return Number(out);
        }
    }

    bool Literal(std::string_view word, Json& out, Json value) {
        if (static_cast<size_t>(_end - _p) < word.size() || std::string_view(_p, word.size()) != word) return false;
        _p += word.size();
        out = std::move(value);
        return true;
    }

    // Printable ASCII only: escapes and other bytes (UTF-8 the general parser must check) decline.
    bool String(std::string& out) {
        const char* start = ++_p;
        for (; _p < _end; ++_p) {
            const auto c = static_cast<unsigned char>(*_p);
            if (c == '"') {
                out.assign(start, _p);
                ++_p;
                return true;
            }
            if (c < 0x20 || c >= 0x7F || c == '\\') return false;
        }
        return false;
    }

    // The members of an object or the items of a list, up to `close`, each read by `one`.
    template <class F>
    bool Sequence(char close, int depth, F&& one) {
        if (depth > _maxDepth) return false;
        ++_p;
        SkipSpace();
        if (At(close)) {
            ++_p;
            return true;
        }
        for (;;) {
            SkipSpace();
            if (!one()) return false;
            SkipSpace();
            if (At(',')) {
                ++_p;
            } else if (At(close)) {
                ++_p;
                return true;
            } else {
                return false;
            }
        }
    }

    bool Object(Json& out, int depth) {
        out = Json::object();
        return Sequence('}', depth, [&] {
            std::string key;
            if (!At('"') || !String(key)) return false;
            SkipSpace();
            if (!At(':')) return false;
            ++_p;
            SkipSpace();
            // A repeated key is damage the general parser words, with its place.
            const auto [member, added] = out.emplace(std::move(key), Json());
            return added && Value(member.value(), depth);
        });
    }

    bool Array(Json& out, int depth) {
        out = Json::array();
        return Sequence(']', depth, [&] { return Value(out.emplace_back(), depth); });
    }

    // JSON's number grammar. Whole numbers are unsigned unless negative, as the general parser
    // types them; longer ones, and decimals beyond a double, decline.
    bool Number(Json& out) {
        const char* start = _p;
        const bool negative = At('-');
        if (negative) ++_p;
        if (At('0')) {
            ++_p;
        } else if (_p < _end && IsDigit(*_p)) {
            while (_p < _end && IsDigit(*_p)) ++_p;
        } else {
            return false;
        }
        bool whole = true;
        if (At('.')) {
            whole = false;
            ++_p;
            if (!(_p < _end && IsDigit(*_p))) return false;
            while (_p < _end && IsDigit(*_p)) ++_p;
        }
        if (At('e') || At('E')) {
            whole = false;
            ++_p;
            if (At('+') || At('-')) ++_p;
            if (!(_p < _end && IsDigit(*_p))) return false;
            while (_p < _end && IsDigit(*_p)) ++_p;
        }
        if (whole) {
            if (_p - start - (negative ? 1 : 0) > 18) return false;
            if (negative) {
                int64_t v = 0;
                std::from_chars(start, _p, v);
                out = v;
            } else {
                uint64_t v = 0;
                std::from_chars(start, _p, v);
                out = v;
            }
            return true;
        }
        // Converted as the general parser converts, by strtod, where the decimal point is '.'.
        char token[64];
        const auto length = static_cast<size_t>(_p - start);
        if (length >= sizeof token || *std::localeconv()->decimal_point != '.') return false;
        std::memcpy(token, start, length);
        token[length] = '\0';
        char* end = nullptr;
        const double v = std::strtod(token, &end);
        if (end != token + length || !std::isfinite(v)) return false;
        out = v;
        return true;
    }

    const char* _p;
    const char* const _end;
    const int _maxDepth;
};

}  // namespace

bool ParsePlainJson(std::string_view text, Json& out, int maxDepth) { return PlainReader(text, maxDepth).Document(out); }

}  // namespace engine
