// A JSON document as the content readers see it: null, true or false, whole numbers (unsigned
// when written without a minus, signed when with one), decimals, text, lists and objects. An
// object keeps its members in the order written. Built by ReadJson and read only after that.
// Reading a value as a kind it is not gives that kind's empty value: readers check the kind first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Json {
public:
    enum class Kind : uint8_t { Null, Bool, Signed, Unsigned, Decimal, Text, List, Object };

    Json() = default;  // null
    static Json Bool(bool v);
    static Json Signed(int64_t v);
    static Json Unsigned(uint64_t v);
    static Json Decimal(double v);
    static Json Text(std::string v);
    static Json List();
    static Json Object();

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return IsWhole() || _kind == Kind::Decimal; }
    bool IsWhole() const { return _kind == Kind::Signed || _kind == Kind::Unsigned; }
    bool IsUnsigned() const { return _kind == Kind::Unsigned; }
    bool IsDecimal() const { return _kind == Kind::Decimal; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsObject() const { return _kind == Kind::Object; }

    bool AsBool() const { return _kind == Kind::Bool && _number.b; }
    // A whole number as written; an unsigned one above INT64_MAX wraps, as a cast would.
    int64_t AsSigned() const;
    uint64_t AsUnsigned() const;
    // Any number as a double (a whole one rounded to the nearest).
    double AsDouble() const;
    const std::string& AsText() const { return _text; }

    // The items of a list or the members of an object; 0 for anything else.
    size_t Size() const { return _items.size(); }
    // A list's item, or an object's value, by position (within Size()).
    const Json& operator[](size_t i) const { return _items[i]; }
    // An object's key by position (within Size()).
    const std::string& KeyAt(size_t i) const { return _keys[i]; }
    // An object's positions in the order of their keys, a repeated key's in the order of position.
    std::vector<size_t> KeyOrder() const;
    // An object's member, or null when absent (or this is no object).
    const Json* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // Building. A list grows by Append, an object by Add, which keeps a repeated key's last
    // value at the place of its first. AddMember appends without looking (a reader adding many
    // members), and DropRepeatedKeys then does what Add would have done, in one pass.
    Json& Append(Json item);
    Json& Add(std::string key, Json value);
    Json& AddMember(std::string key, Json value);
    void DropRepeatedKeys();

    // Whole documents and values compare equal when their kinds and values are the same all the
    // way down (1, 1u and 1.0 differ; so do 0.0 and -0.0), objects member by member in order.
    friend bool operator==(const Json& a, const Json& b);

    // Appends `text` to `out` as a JSON string, quoted and escaped; bytes that are not UTF-8
    // become U+FFFD, so what is written always reads back.
    static void AppendQuoted(std::string& out, std::string_view text);

private:
    explicit Json(Kind kind) : _kind(kind) {}

    Kind _kind = Kind::Null;
    union {
        bool b;
        int64_t i;
        uint64_t u;
        double d;
    } _number{};
    std::string _text;
    std::vector<Json> _items;        // a list's items, or an object's values
    std::vector<std::string> _keys;  // an object's keys, beside its values
};

}  // namespace engine
