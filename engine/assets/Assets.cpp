#include "engine/assets/Assets.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/PlainJson.h"
#include "engine/core/Errors.h"

namespace engine {
namespace {
using Json = nlohmann::json;

struct Place {
    size_t line = 1, column = 1;
};

Place PlaceOf(const std::string& text, size_t offset) {
    Place p;
    const size_t end = std::min(offset, text.size());
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++p.line;
            p.column = 1;
        } else {
            ++p.column;
        }
    }
    return p;
}

// The offset of the first bracket that opens a level deeper than `maxDepth`, or npos. Runs
// before parsing so that no deep document is ever built.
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

// Builds the document from the parser's events, keeping the position of the first error: the
// library's own builder throws some errors (a number beyond a double) without one.
class DocumentBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit DocumentBuilder(Json& root) : _root(root) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool v) override { return Add(v); }
    bool number_integer(number_integer_t v) override { return Add(v); }
    bool number_unsigned(number_unsigned_t v) override { return Add(v); }
    bool number_float(number_float_t v, const string_t&) override { return Add(v); }
    bool string(string_t& v) override { return Add(std::move(v)); }
    bool binary(binary_t& v) override { return Add(Json::binary(std::move(v))); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& k) override {
        Json& parent = *_stack.back();
        // Only the last of two equal keys would count, silently: the first is named instead.
        if (_duplicate.empty() && parent.contains(k)) _duplicate = Member(_places.back(), k);
        _key = &parent[k];
        _lastKey = k;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) override {
        // Syntax errors are counted from 1 and point at the offending character; a number that
        // does not fit is reported just past it, so point at its start instead.
        const bool syntax = dynamic_cast<const Json::parse_error*>(&e) != nullptr;
        _errorAt = syntax ? (position == 0 ? 0 : position - 1) : position - std::min(position, token.size());
        _error = e.what();
        return false;
    }

    size_t ErrorAt() const { return _errorAt; }
    const std::string& Error() const { return _error; }
    // The place of the first key given twice in one object, as "colors.success"; empty if none.
    const std::string& Duplicate() const { return _duplicate; }

private:
    Json* Place(Json value) {
        if (_stack.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Json& parent = *_stack.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        *_key = std::move(value);
        return _key;
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json value) {
        std::string place;
        if (!_stack.empty()) {
            const Json& parent = *_stack.back();
            place = parent.is_array() ? _places.back() + "[" + std::to_string(parent.size()) + "]"
                                      : Member(_places.back(), _lastKey);
        }
        _stack.push_back(Place(std::move(value)));
        _places.push_back(std::move(place));
        return true;
    }
    bool Close() {
        _stack.pop_back();
        _places.pop_back();
        return true;
    }
    static std::string Member(const std::string& place, const std::string& key) {
        return place.empty() ? key : place + "." + key;
    }

    Json& _root;
    std::vector<Json*> _stack;
    Json* _key = nullptr;
    std::vector<std::string> _places;  // of each open container, as the content reader words them
    std::string _lastKey, _duplicate;
    size_t _errorAt = 0;
    std::string _error;
};

}  // namespace

std::string Assets::PathOf(const std::string& name) const {
    return (_dir.empty() ? std::string() : _dir + "/") + name + ".json";
}

Json Assets::Parse(const std::string& text, const std::string& fileName) {
    Json document;
    if (ParsePlainJson(text, document, MAX_DEPTH)) return document;
    const auto where = [&](size_t offset) {
        const auto [line, column] = PlaceOf(text, offset);
        return fileName + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
    };
    if (const size_t at = TooDeepAt(text, MAX_DEPTH); at != std::string::npos)
        throw FormatError(where(at) + "nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
    document = Json();
    DocumentBuilder builder(document);
    bool parsed = false;
    try {
        parsed = Json::sax_parse(text, &builder);
    } catch (const Json::exception& e) {
        throw FormatError(fileName + ": " + e.what());
    }
    if (!parsed) {
        std::string what = builder.Error();
        if (const auto pos = what.find("] "); pos != std::string::npos && what.rfind("[json.exception", 0) == 0)
            what = what.substr(pos + 2);
        if (const auto pos = what.find("parse error"); pos != std::string::npos) what = what.substr(pos);
        throw FormatError(where(builder.ErrorAt()) + what);
    }
    if (!builder.Duplicate().empty())
        throw FormatError(fileName + ": " + builder.Duplicate() + ": the key is given twice in one object (only the last would count)");
    return document;
}

bool Assets::ReadFile(const std::string& path, std::string& text) {
    // Straight into the text, one read for a content file's size: no stream buffers at start-up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::string read;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return false;  // a folder, or a read that failed
        }
        if (n == 0) break;
        read.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    text = std::move(read);
    return true;
}

std::shared_ptr<const Json> Assets::Document(const std::string& name) {
    if (auto it = _cache.find(name); it != _cache.end()) return it->second;
    const std::string path = PathOf(name);
    std::string text;
    if (!ReadFile(path, text)) throw FormatError(path + ": cannot be read (missing content?)");
    auto document = std::make_shared<const Json>(Parse(text, path));
    _cache.emplace(name, document);
    return document;
}

}  // namespace engine
