#include "engine/assets/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <rapidjson/reader.h>

#include "engine/assets/JsonFault.h"

namespace engine {
namespace {

// The offset of the first bracket that opens a level deeper than `maxDepth`, or npos.
size_t TooDeepAt(const std::string& text, int maxDepth) {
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

// Builds the document from the reader's events. Stops at a text holding a lone low surrogate
// (an escape of DC00 to DFFF with no high surrogate before it), which the reader lets through as
// three bytes that are no UTF-8, and at a level deeper than `maxDepth`.
class DocumentBuilder {
public:
    DocumentBuilder(Json& root, int maxDepth, RepeatedKeys keys) : _root(root), _maxDepth(maxDepth), _keys(keys) {}

    bool Null() { return Add(Json()); }
    bool Bool(bool v) { return Add(Json::Bool(v)); }
    // Numbers come as their text and are converted as the C library converts them: a whole
    // number unsigned unless negative while it fits 64 bits, anything else by strtod.
    bool Int(int) { return false; }  // not asked for: numbers come as text
    bool Uint(unsigned) { return false; }
    bool Int64(int64_t) { return false; }
    bool Uint64(uint64_t) { return false; }
    bool Double(double) { return false; }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
        const char* const end = s + n;
        if (std::find_if(s, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == end) {
            if (*s == '-') {
                int64_t v = 0;
                if (std::from_chars(s, end, v).ec == std::errc()) return Add(Json::Signed(v));
            } else {
                uint64_t v = 0;
                if (std::from_chars(s, end, v).ec == std::errc()) return Add(Json::Unsigned(v));
            }
        }
        const double v = std::strtod(std::string(s, n).c_str(), nullptr);
        if (!std::isfinite(v)) {
            _tooBig = true;
            return false;
        }
        return Add(Json::Decimal(v));
    }
    bool String(const char* s, rapidjson::SizeType n, bool) {
        if (!WellFormed(s, n)) return false;
        return Add(Json::Text(std::string(s, n)));
    }
    bool Key(const char* s, rapidjson::SizeType n, bool) {
        if (!WellFormed(s, n)) return false;
        _key.assign(s, n);
        if (_keys == RepeatedKeys::Refuse && _repeated.empty() && _stack.back()->Contains(_key)) _repeated = PlaceOf(_key);
        return true;
    }
    bool StartObject() { return Open(Json::Object()); }
    bool EndObject(rapidjson::SizeType) {
        if (_keys == RepeatedKeys::KeepLast) _stack.back()->DropRepeatedKeys();
        _stack.pop_back();
        return true;
    }
    bool StartArray() { return Open(Json::List()); }
    bool EndArray(rapidjson::SizeType) {
        _stack.pop_back();
        return true;
    }

    bool StoppedAtText() const { return _badText; }
    bool StoppedAtNumber() const { return _tooBig; }
    // The place of the first key given twice in one object, as "colors.success"; empty if none.
    const std::string& Repeated() const { return _repeated; }

private:
    bool WellFormed(const char* s, rapidjson::SizeType n) {
        for (rapidjson::SizeType i = 0; i + 1 < n; ++i)
            if (static_cast<unsigned char>(s[i]) == 0xED && static_cast<unsigned char>(s[i + 1]) >= 0xA0) {
                _badText = true;
                return false;
            }
        return true;
    }
    // The member `key` of the innermost open object, placed as the content reader words places:
    // each open value is the last item of the one around it.
    std::string PlaceOf(const std::string& key) const {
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
        if (_stack.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Json& parent = *_stack.back();
        if (parent.IsList()) return &parent.Append(std::move(value));
        return &parent.AddMember(std::move(_key), std::move(value));
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json value) {
        if (static_cast<int>(_stack.size()) >= _maxDepth) return false;
        _stack.push_back(Place(std::move(value)));
        return true;
    }

    Json& _root;
    const int _maxDepth;
    const RepeatedKeys _keys;
    std::vector<Json*> _stack;
    std::string _key, _repeated;
    bool _badText = false;
    bool _tooBig = false;
};

detail::JsonFault FaultOf(rapidjson::ParseErrorCode code) {
    using detail::JsonFault;
    switch (code) {
        case rapidjson::kParseErrorDocumentEmpty: return JsonFault::Empty;
        case rapidjson::kParseErrorDocumentRootNotSingular: return JsonFault::AfterRoot;
        case rapidjson::kParseErrorValueInvalid: return JsonFault::BadValue;
        case rapidjson::kParseErrorObjectMissName: return JsonFault::BadKey;
        case rapidjson::kParseErrorObjectMissColon: return JsonFault::MissingColon;
        case rapidjson::kParseErrorObjectMissCommaOrCurlyBracket: return JsonFault::ObjectNotEnded;
        case rapidjson::kParseErrorArrayMissCommaOrSquareBracket: return JsonFault::ListNotEnded;
        case rapidjson::kParseErrorNumberTooBig: return JsonFault::NumberTooBig;
        default: return JsonFault::InToken;  // malformed text or number
    }
}

}  // namespace

std::optional<JsonReadFault> ReadJson(const std::string& text, Json& out, int maxDepth, RepeatedKeys keys) {
    out = Json();
    DocumentBuilder builder(out, maxDepth, keys);
    // A byte order mark is allowed before the document, and counted in its places.
    const size_t skipped = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    // RapidJSON 1.1 reads a UTF-8 sequence's continuation bytes before it checks them, past the
    // end of a text cut short inside one: spare zeros after the end keep those reads within it.
    std::string padded;
    padded.reserve(text.size() + 4);
    padded.append(text, skipped).append(4, '\0');
    rapidjson::StringStream stream(padded.c_str());
    rapidjson::Reader reader;
    constexpr unsigned FLAGS = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseValidateEncodingFlag;
    const rapidjson::ParseResult result = reader.Parse<FLAGS>(stream, builder);
    if (!result.IsError()) {
        if (builder.Repeated().empty()) return std::nullopt;
        return JsonReadFault{JsonReadFault::Kind::RepeatedKey, 0, builder.Repeated()};
    }
    if (const size_t at = TooDeepAt(text, maxDepth); at != std::string::npos)
        return JsonReadFault{JsonReadFault::Kind::TooDeep, at, "nested deeper than " + std::to_string(maxDepth) + " levels"};
    // A lone surrogate stopped the reader just past its text: point into the text.
    const size_t offset = skipped + result.Offset() - (builder.StoppedAtText() ? 1 : 0);
    const bool overflow = builder.StoppedAtNumber() || result.Code() == rapidjson::kParseErrorNumberTooBig;
    JsonReadFault fault{overflow ? JsonReadFault::Kind::Overflow : JsonReadFault::Kind::Syntax, 0, {}};
    fault.words = detail::JsonFaultText(text, offset, overflow ? detail::JsonFault::NumberTooBig : FaultOf(result.Code()), fault.offset);
    return fault;
}

}  // namespace engine
