// Reads authored JSON into records while collecting every problem as "file: place: problem",
// the place being a JSON path such as categories[3].words[12]. Loading throws the collected
// problems as one FormatError; the content check prints them. Also the per-asset cache.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/assets/Json.h"

namespace game {

// The sane range of a content number, both ends included. Every number read has one: ANY
// bounds what no authored value comes near, so nothing beyond it reaches the game.
struct Limits {
    double min, max;
    static const Limits ANY;
};
inline constexpr Limits Limits::ANY{-1e6, 1e6};

// Where a value lies in its document: the keys and list indices down to it, cheap to make and
// spelled out ("a.b[3].c") only when a problem is recorded. It keeps its keys by reference: a
// place lives no longer than the texts it was made from (literals, or the caller's strings).
class Place {
public:
    Place() = default;  // the top level
    // Out of line: a literal passed here is then one pointer at each use, measured once inside.
    Place(const char* key);
    Place(const std::string& key) : Place(std::string_view(key)) {}
    Place(std::string&&) = delete;  // it would be gone before the place is spelled out
    explicit Place(std::string_view key);
    Place(const Place& other);
    Place& operator=(const Place&) = delete;

    Place Field(std::string_view key) const;
    Place Field(const char* key) const;
    Place Item(size_t index) const;
    std::string Text() const;

private:
    static constexpr size_t NO_INDEX = static_cast<size_t>(-1);
    // Deeper than any record reads: the depth follows the readers' code, never the document.
    static constexpr int DEPTH = 8;
    struct Step {
        std::string_view key;
        size_t index;
    };
    void Add(std::string_view key, size_t index);

    int _depth = 0;
    Step _steps[DEPTH];
};

class ContentReader {
public:
    using Json = engine::Json;

    explicit ContentReader(std::string file) : _file(std::move(file)) {}

    const std::string& File() const { return _file; }
    void Problem(const Place& place, std::string_view what);
    void Problem(const Place& place, const char* what);
    const std::vector<std::string>& Problems() const { return _problems; }
    bool HasProblems() const { return !_problems.empty(); }
    // Throws engine::FormatError listing every problem, if there is any.
    void ThrowIfProblems() const;

    static Place Field(const Place& place, std::string_view key) { return place.Field(key); }
    static Place Field(const Place& place, const char* key) { return place.Field(key); }
    static Place Item(const Place& place, size_t index) { return place.Item(index); }

    // Each reads parent[key]. A missing field (when required) or one of the wrong kind is
    // recorded and the fallback returned, so reading goes on and finds the other problems.
    const Json* Object(const Json& parent, const char* key, const Place& place, bool required = true);
    const Json* List(const Json& parent, const char* key, const Place& place);
    std::string Text(const Json& parent, const char* key, const Place& place);
    bool Bool(const Json& parent, const char* key, const Place& place);
    int Int(const Json& parent, const char* key, const Place& place, Limits limits = Limits::ANY);
    float Number(const Json& parent, const char* key, const Place& place, Limits limits = Limits::ANY);

    // For list items and other values already at hand.
    std::string TextValue(const Json& value, const Place& place);
    int IntValue(const Json& value, const Place& place, Limits limits = Limits::ANY);
    float NumberValue(const Json& value, const Place& place, Limits limits = Limits::ANY);
    // Records "must be between ..." unless v lies within the limits; `why`, when given, follows
    // it after a colon (for a range that follows from other values, what breaks outside it).
    bool Within(double v, Limits limits, const Place& place, std::string_view why = {});
    bool Within(double v, Limits limits, const Place& place, const char* why);

private:
    const Json* Get(const Json& parent, const char* key, const Place& place, bool required);

    std::string _file;
    std::vector<std::string> _problems;
};

// Reads the records of one document. Null when the reader could not start.
template <class T>
std::shared_ptr<const T> ReadRecords(const engine::Json& document, ContentReader& reader) {
    if (!document.IsObject()) {
        // Read on, every value would be missing and its default used without a word.
        reader.Problem("", "expected an object at the top level");
        return nullptr;
    }
    return std::make_shared<const T>(T::Read(document, reader));
}

// The records last read from a document of one asset type, with that document. Told apart by
// identity, never copied or compared: a document may be large or deep. Holding it keeps its
// address from being reused by another engine's content.
// The last ones are never destroyed: taking a document apart as the process exits is wasted
// work (and the largest part of exiting). Replaced ones are freed as usual.
// Typeless, so that keeping and loading are one piece of code for every asset type.
struct KeptRecords {
    std::shared_ptr<const engine::Json> source;
    std::shared_ptr<const void> records;
};

template <class T>
KeptRecords& KeptRecordsOf() {
    static KeptRecords* const s_last = new KeptRecords();
    return *s_last;
}

// ReadRecords<T>, typeless.
using RecordsReader = std::shared_ptr<const void> (*)(const engine::Json& document, ContentReader& reader);
template <class T>
std::shared_ptr<const void> ReadRecordsOf(const engine::Json& document, ContentReader& reader) {
    return ReadRecords<T>(document, reader);
}

// Keeps records read from `document` without a problem, so loading it reads it no more.
void KeepRecords(KeptRecords& kept, const std::shared_ptr<const engine::Json>& document,
                 std::shared_ptr<const void> records);
template <class T>
void KeepRecords(const std::shared_ptr<const engine::Json>& document, std::shared_ptr<const T> records) {
    KeepRecords(KeptRecordsOf<T>(), document, std::move(records));
}

// The records of the asset `name` of the current engine's content, kept in `kept` while the
// loaded document stays the same; content with problems throws engine::FormatError.
std::shared_ptr<const void> LoadRecords(const char* name, KeptRecords& kept, RecordsReader read);

// The asset `name` of the current engine's content, read with T::Read(json, reader). The
// records are kept while the loaded document stays the same, so repeated access is cheap;
// content with problems throws engine::FormatError on every access.
template <class T>
std::shared_ptr<const T> LoadAsset(const char* name) {
    return std::static_pointer_cast<const T>(LoadRecords(name, KeptRecordsOf<T>(), &ReadRecordsOf<T>));
}

}  // namespace game
