#include "game/content/WordListRules.h"

#include <functional>

namespace game {

namespace {

std::string Upper(std::string word) {
    for (char& ch : word)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return word;
}

bool EndsWith(const std::string& word, const char* end) {
    const std::string tail(end);
    return word.size() >= tail.size() && word.compare(word.size() - tail.size(), tail.size(), tail) == 0;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

struct WordAt {
    size_t category, word;
};

}  // namespace

WordIndex::WordIndex(size_t count) {
    size_t slots = 16;
    while (slots < count * 2) slots *= 2;
    _slots.resize(slots);
}

size_t WordIndex::SlotOf(std::string_view text) const {
    const size_t mask = _slots.size() - 1;
    size_t slot = std::hash<std::string_view>{}(text) & mask;
    while (_slots[slot].value != NONE && _slots[slot].text != text) slot = (slot + 1) & mask;
    return slot;
}

size_t WordIndex::Find(std::string_view text) const { return _slots[SlotOf(text)].value; }

size_t WordIndex::FindOrAdd(std::string_view text, size_t value) {
    Slot& slot = _slots[SlotOf(text)];
    if (slot.value != NONE) return slot.value;
    slot = {text, value};
    return NONE;
}

std::vector<std::string> PlainPlurals(const std::string& word) {
    std::vector<std::string> out;
    if (word.empty()) return out;
    out.push_back(word + "S");
    for (const char* end : {"S", "X", "Z", "CH", "SH", "O"})
        if (EndsWith(word, end)) {
            out.push_back(word + "ES");
            break;
        }
    if (word.size() >= 2 && word.back() == 'Y' && std::string("AEIOU").find(word[word.size() - 2]) == std::string::npos)
        out.push_back(word.substr(0, word.size() - 1) + "IES");
    return out;
}

void CheckWordListRules(const std::vector<Category>& categories, const std::string& key, ContentReader& reader) {
    const auto wordPlace = [&key](WordAt p) {
        return ContentReader::Item(ContentReader::Field(ContentReader::Item(key, p.category), "words"), p.word);
    };
    size_t total = 0;
    for (const Category& category : categories) total += category.words.size();
    std::vector<std::string> upper;  // every word upper-cased, in place for the indices' views
    upper.reserve(total);
    std::vector<WordAt> places;
    places.reserve(total);
    WordIndex first(total);  // every word, where it first stands (in `places`)
    for (size_t c = 0; c < categories.size(); ++c) {
        const std::vector<std::string>& words = categories[c].words;
        const size_t start = upper.size();
        WordIndex here(words.size());  // this category's words
        for (size_t w = 0; w < words.size(); ++w) {
            const std::string& word = upper.emplace_back(Upper(words[w]));
            if (word.empty()) continue;
            here.FindOrAdd(word, w);
            const size_t at = first.FindOrAdd(word, places.size());
            if (at == WordIndex::NONE) {
                places.push_back({c, w});
                continue;
            }
            // A repeat within one category is reported with the category's own rules.
            if (places[at].category != c)
                reader.Problem(wordPlace({c, w}), Quoted(words[w]) + " is also in " +
                                                      Quoted(categories[places[at].category].name) + " (" +
                                                      wordPlace(places[at]).Text() + "): a word belongs to one category");
        }
        // In list order, so the report reads the same every time.
        for (size_t w = 0; w < words.size(); ++w)
            for (const std::string& plural : PlainPlurals(upper[start + w]))
                if (const size_t found = here.Find(plural); found != WordIndex::NONE)
                    reader.Problem(wordPlace({c, found}), Quoted(words[found]) + " is the plural of " +
                                                                      Quoted(words[w]) + " (" + wordPlace({c, w}).Text() +
                                                                      "): keep one of them");
    }
}

}  // namespace game
