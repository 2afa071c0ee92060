#include "game/content/Categories.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "game/content/ContentReader.h"
#include "game/content/PlayLimits.h"
#include "game/content/WordListRules.h"

namespace game {
namespace {

using Json = engine::Json;

// "F3E9" → 0xF3E9; 0 when the text is not a hex codepoint.
char32_t ParseCodepoint(const std::string& text) {
    if (text.empty() || text.size() > 6) return 0;
    uint32_t value = 0;
    for (const char c : text) {
        uint32_t digit;
        if (c >= '0' && c <= '9') digit = static_cast<uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f') digit = static_cast<uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') digit = static_cast<uint32_t>(c - 'A' + 10);
        else return 0;
        value = value * 16 + digit;
    }
    return value <= 0x10FFFF ? static_cast<char32_t>(value) : 0;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

LockDetails ReadLockDetails(const Json& json, const Place& place, ContentReader& reader) {
    LockDetails details;
    if (const Json* type = json.Find("type"); !type) {
        reader.Problem(ContentReader::Field(place, "type"), "missing");
    } else if (!((type->IsText() && type->AsText() == "Coins") || (type->IsNumber() && type->AsDouble() == 0))) {
        // Stored as text by the authoring tools, or as the enumeration's number.
        reader.Problem(ContentReader::Field(place, "type"), "expected \"Coins\" (or 0)");
    }
    details.value = reader.Int(json, "value", place, {0, 1000000});
    return details;
}

Category ReadCategory(const Json& json, const Place& place, ContentReader& reader) {
    Category c;
    if (!json.IsObject()) {
        reader.Problem(place, "expected an object");
        return c;
    }
    c.name = reader.Text(json, "name", place);
    c.icon.name = reader.Text(json, "icon", place);
    if (json.Contains("iconCodepoint")) {
        const std::string hex = reader.Text(json, "iconCodepoint", place);
        c.icon.codepoint = ParseCodepoint(hex);
        if (json.Find("iconCodepoint")->IsText() && c.icon.codepoint == 0)
            reader.Problem(ContentReader::Field(place, "iconCodepoint"), Quoted(hex) + " is not a hex codepoint");
    } else {
        reader.Problem(ContentReader::Field(place, "iconCodepoint"), "missing");
    }
    c.preLocked = reader.Bool(json, "preLocked", place);
    // Authored only where it matters: a category that starts unlocked may leave it out.
    const Place lockPlace = ContentReader::Field(place, "lockDetails");
    if (const Json* lock = reader.Object(json, "lockDetails", place, c.preLocked)) c.lockDetails = ReadLockDetails(*lock, lockPlace, reader);
    if (const Json* words = reader.List(json, "words", place)) {
        const Place wordsPlace = ContentReader::Field(place, "words");
        c.words.reserve(words->Size());
        for (size_t i = 0; i < words->Size(); ++i) {
            // A word's place is spelled out only when it has a problem: there are hundreds.
            const Json& word = (*words)[i];
            c.words.push_back(word.IsText() ? word.AsText()
                                               : reader.TextValue(word, ContentReader::Item(wordsPlace, i)));
        }
    }
    return c;
}

// The rules a category must keep for the game to play it: a usable id, words the tiles can
// spell, and a price when it starts locked.
void CheckCategory(const Category& c, const Place& place, const Json& json, ContentReader& reader) {
    if (json.IsObject() && json.Contains("name") && c.name.empty()) reader.Problem(ContentReader::Field(place, "name"), "empty name");
    if (c.preLocked && json.Contains("lockDetails") && c.lockDetails.value <= 0)
        reader.Problem(ContentReader::Field(place, "lockDetails.value"),
                       "a category that starts locked needs a price above 0, found " + std::to_string(c.lockDetails.value));
    if (!json.IsObject() || !json.Contains("words") || !json.Find("words")->IsList()) return;
    const Json& words = *json.Find("words");
    const Place wordsPlace = ContentReader::Field(place, "words");
    if (c.words.empty()) reader.Problem(wordsPlace, "no words");
    // Words compare upper-cased. Each is looked up, in order, among the words before it, so a
    // repeat finds the first word it repeats.
    const size_t count = c.words.size();
    std::vector<std::string> upper(count);
    std::vector<size_t> repeats(count, WordIndex::NONE);  // the place of the word each one repeats
    WordIndex index(count);
    for (size_t i = 0; i < count; ++i) {
        if (!words[i].IsText() || c.words[i].empty()) continue;
        upper[i] = c.words[i];
        for (char& ch : upper[i])
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        repeats[i] = index.FindOrAdd(upper[i], i);
    }
    for (size_t i = 0; i < count; ++i) {
        if (!words[i].IsText()) continue;
        const std::string& word = c.words[i];
        const auto at = [&] { return ContentReader::Item(wordsPlace, i); };
        if (word.empty()) {
            reader.Problem(at(), "empty word");
            continue;
        }
        // Typed into its pill letter by letter while the field waits; the text itself may be huge.
        if (word.size() > PlayLimits::MAX_WORD_LETTERS) {
            reader.Problem(at(), Quoted(word.size() > 40 ? word.substr(0, 40) + "..." : word) + " has " +
                                     std::to_string(word.size()) + " letters, more than the " +
                                     std::to_string(PlayLimits::MAX_WORD_LETTERS) + " the word pill holds");
            continue;
        }
        for (const char ch : upper[i]) {
            if (ch < 'A' || ch > 'Z') {
                const unsigned code = static_cast<unsigned char>(ch);
                const std::string shown = code < 32 || code >= 127 ? "character code " + std::to_string(code)
                                                                   : std::string{'\'', ch, '\''};
                reader.Problem(at(), Quoted(word) + " has " + shown + ", outside A to Z");
                break;
            }
        }
        if (repeats[i] != WordIndex::NONE) reader.Problem(at(), Quoted(word) + " repeats " + ContentReader::Item(wordsPlace, repeats[i]).Text());
    }
}

}  // namespace

std::shared_ptr<const Categories> Categories::Default() { return LoadAsset<Categories>(DEFAULT_NAME); }

Categories Categories::Read(const Json& document, ContentReader& reader) {
    std::vector<Category> out;
    if (!document.IsObject()) {
        reader.Problem("", "expected an object holding \"categories\"");
        return Categories(std::move(out));
    }
    // The list is authored as "categories"; the asset's own field name is accepted too.
    const std::string key = document.Contains("_categories") ? "_categories" : "categories";
    const Json* list = reader.List(document, key.c_str(), "");
    if (!list) return Categories(std::move(out));
    out.reserve(list->Size());  // in place for the names' index
    WordIndex names(list->Size());  // name → first index
    for (size_t i = 0; i < list->Size(); ++i) {
        const Place place = ContentReader::Item(key, i);
        const Json& json = (*list)[i];
        out.push_back(ReadCategory(json, place, reader));
        const Category& c = out.back();
        CheckCategory(c, place, json, reader);
        if (c.name.empty()) continue;
        if (const size_t first = names.FindOrAdd(c.name, i); first != WordIndex::NONE)
            reader.Problem(ContentReader::Field(place, "name"),
                           "duplicate name " + Quoted(c.name) + " (first at " + ContentReader::Item(key, first).Text() + ")");
    }
    CheckWordListRules(out, key, reader);
    // The random game and the daily quiz draw from the categories open from the start.
    if (out.empty()) reader.Problem(key, "needs at least one category");
    else if (std::all_of(out.begin(), out.end(), [](const Category& c) { return c.preLocked; }))
        reader.Problem(key, "every category starts locked: the random game and the daily quiz would have no words");
    return Categories(std::move(out));
}

const Category* Categories::Find(const std::string& id) const {
    for (const Category& c : _categories)
        if (c.name == id) return &c;
    return nullptr;
}

void Categories::CheckAnythingForSpace() const {
    if (_categories.empty()) throw engine::InvalidOperationError("Sequence contains no elements");
    for (const std::string& word : _categories.front().words)
        if (word.find('\n') != std::string::npos || word.find(' ') != std::string::npos) engine::Log::Info(word);
}

}  // namespace game
