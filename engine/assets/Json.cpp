/*
 * Holds every JSON kind in one class: a kind tag picks which of the union, the string or the two
 * vectors carries the value. An object's key at position i belongs to the item at position i, so
 * whatever moves or removes one must do the same to the other. A list leaves its keys empty. The
 * building methods do not check the kind: Append is for lists, Add and AddMember for objects.
 * After AddMember, keys may repeat until DropRepeatedKeys runs.
 */
#include "engine/assets/Json.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace engine {

// The factories for booleans and numbers write the one union member that matches the kind, and the
// readers below pick the member by kind again.
Json Json::Bool(bool v) {
    Json j(Kind::Bool);
    j._number.b = v;
    return j;
}

Json Json::Signed(int64_t v) {
    Json j(Kind::Signed);
    j._number.i = v;
    return j;
}

Json Json::Unsigned(uint64_t v) {
    Json j(Kind::Unsigned);
    j._number.u = v;
    return j;
}

Json Json::Decimal(double v) {
    Json j(Kind::Decimal);
    j._number.d = v;
    return j;
}

Json Json::Text(std::string v) {
    Json j(Kind::Text);
    j._text = std::move(v);
    return j;
}

Json Json::List() { return Json(Kind::List); }

Json Json::Object() { return Json(Kind::Object); }

int64_t Json::AsSigned() const {
    switch (_kind) {
        case Kind::Signed: return _number.i;
        case Kind::Unsigned: return static_cast<int64_t>(_number.u);
        default: return 0;
    }
}

uint64_t Json::AsUnsigned() const {
    switch (_kind) {
        // A negative number wraps: -1 becomes UINT64_MAX.
        case Kind::Signed: return static_cast<uint64_t>(_number.i);
        case Kind::Unsigned: return _number.u;
        default: return 0;
    }
}

double Json::AsDouble() const {
    switch (_kind) {
        case Kind::Signed: return static_cast<double>(_number.i);
        case Kind::Unsigned: return static_cast<double>(_number.u);
        case Kind::Decimal: return _number.d;
        default: return 0;
    }
}

const Json* Json::Find(std::string_view key) const {
    // Walks the keys in order, so a key still repeated after AddMember finds its first value. A
    // list has no keys and falls through to null.
    for (size_t i = 0; i < _keys.size(); ++i)
        if (_keys[i] == key) return &_items[i];
    return nullptr;
}

Json& Json::Append(Json item) {
    _items.push_back(std::move(item));
    return _items.back();
}

Json& Json::Add(std::string key, Json value) {
    // Looks through all keys already present, so building a large object this way takes time that
    // grows with the square of its size.
    for (size_t i = 0; i < _keys.size(); ++i)
        if (_keys[i] == key) return _items[i] = std::move(value);
    return AddMember(std::move(key), std::move(value));
}

Json& Json::AddMember(std::string key, Json value) {
    _keys.push_back(std::move(key));
    _items.push_back(std::move(value));
    return _items.back();
}

std::vector<size_t> Json::KeyOrder() const {
    std::vector<size_t> order(_keys.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Equal keys are ordered by position. DropRepeatedKeys relies on this: the first of a run of
    // equal keys must be the earliest member.
    std::sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        const int c = _keys[a].compare(_keys[b]);
        return c < 0 || (c == 0 && a < b);
    });
    return order;
}

void Json::DropRepeatedKeys() {
    const size_t n = _keys.size();
    if (n < 2) return;
    // For each member, the first place of its key: looked up among the places before it in a
    // small object, through the keys in order in a large one.
    std::vector<size_t> first(n);
    if (n <= 64) {
        for (size_t i = 0; i < n; ++i) {
            first[i] = i;
            // Only places that are themselves the first of their key are compared, as a repeat
            // would match the same key again.
            for (size_t j = 0; j < i; ++j)
                if (first[j] == j && _keys[j] == _keys[i]) {
                    first[i] = j;
                    break;
                }
        }
    } else {
        const std::vector<size_t> order = KeyOrder();
        // Equal keys are neighbours in the order, so each takes the first place of the one before
        // it. Keys b, a, b have the order 1, 0, 2: places 1 and 0 start their own runs, and place
        // 2 takes first[0], which is 0.
        for (size_t k = 0; k < n; ++k)
            first[order[k]] = k > 0 && _keys[order[k]] == _keys[order[k - 1]] ? first[order[k - 1]] : order[k];
    }
    // The last value of each key goes to its first place; the later places go.
    bool any = false;
    // Goes upwards so that the last value wins: a:1, b:2, a:3 puts 3 at place 0, and the result is
    // a:3, b:2.
    for (size_t i = 0; i < n; ++i)
        if (first[i] != i) {
            _items[first[i]] = std::move(_items[i]);
            any = true;
        }
    if (!any) return;
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        if (first[i] != i) continue;
        // Closes the gaps in order, keys and items together. Members before the first gap are
        // already in place, and moving one onto itself could empty it.
        if (kept != i) {
            _keys[kept] = std::move(_keys[i]);
            _items[kept] = std::move(_items[i]);
        }
        ++kept;
    }
    _keys.resize(kept);
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(kept), _items.end());
}

bool operator==(const Json& a, const Json& b) {
    if (a._kind != b._kind) return false;
    switch (a._kind) {
        case Json::Kind::Null: return true;
        case Json::Kind::Bool: return a._number.b == b._number.b;
        case Json::Kind::Signed: return a._number.i == b._number.i;
        case Json::Kind::Unsigned: return a._number.u == b._number.u;
        case Json::Kind::Decimal:
            // Identical bits are equal, so a NaN matches its own copy. As == takes 0.0 and -0.0
            // for the same, the signs are compared too.
            return std::memcmp(&a._number.d, &b._number.d, sizeof(double)) == 0 ||
                   (a._number.d == b._number.d && std::signbit(a._number.d) == std::signbit(b._number.d));
        case Json::Kind::Text: return a._text == b._text;
        case Json::Kind::List:
        // For two lists the keys are empty on both sides and the items decide; comparing items
        // comes back here for each nested value.
        case Json::Kind::Object: return a._keys == b._keys && a._items == b._items;
    }
    return false;
}

namespace {
// The length of the well-formed UTF-8 sequence at the start of `s`, or 0.
size_t Utf8Length(std::string_view s) {
    // A byte past the end reads as 0, which lies outside the continuation ranges, so a sequence
    // cut short gives 0.
    const auto byte = [&](size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
    const unsigned c = byte(0);
    const auto in = [&](size_t i, unsigned lo, unsigned hi) { return byte(i) >= lo && byte(i) <= hi; };
    if (c < 0x80) return 1;
    // 0xC0 and 0xC1 are left out, as they could only start overlong forms of ASCII characters.
    if (c >= 0xC2 && c <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
    // The second byte starts at 0xA0 to refuse overlong forms; 0xF0 below starts at 0x90 for the
    // same reason.
    if (c == 0xE0) return in(1, 0xA0, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
    // The second byte stops at 0x9F, which keeps out the surrogates U+D800 to U+DFFF.
    if (c == 0xED) return in(1, 0x80, 0x9F) && in(2, 0x80, 0xBF) ? 3 : 0;
    if (c == 0xF0) return in(1, 0x90, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    // The second byte stops at 0x8F, so nothing above U+10FFFF passes.
    if (c == 0xF4) return in(1, 0x80, 0x8F) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    return 0;
}
}  // namespace

void Json::AppendQuoted(std::string& out, std::string_view text) {
    static const char HEX[] = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t n = Utf8Length(text.substr(i));
        // Replaces one byte and resumes at the next, so a three-byte sequence missing its last
        // byte gives two replacement characters.
        if (n == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD
            ++i;
            continue;
        }
        if (n > 1) {
            out.append(text.substr(i, n));
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            switch (c) {
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    out += "\\u00";
                    out += HEX[c >> 4];
                    out += HEX[c & 15];
            }
        } else {
            out += static_cast<char>(c);
        }
        i += n;
    }
    out += '"';
}

}  // namespace engine
