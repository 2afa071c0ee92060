#include "game/content/WordListRules.h"

#include <unordered_map>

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
    std::unordered_map<std::string, WordAt> first;  // every word, where it first stands
    for (size_t c = 0; c < categories.size(); ++c) {
        const std::vector<std::string>& words = categories[c].words;
        std::vector<std::string> upper(words.size());
        std::unordered_map<std::string, size_t> here;  // this category's words
        for (size_t w = 0; w < words.size(); ++w) {
            const std::string& word = upper[w] = Upper(words[w]);
            if (word.empty()) continue;
            here.emplace(word, w);
            const auto [at, isNew] = first.emplace(word, WordAt{c, w});
            // A repeat within one category is reported with the category's own rules.
            if (!isNew && at->second.category != c)
                reader.Problem(wordPlace({c, w}), Quoted(words[w]) + " is also in " +
                                                      Quoted(categories[at->second.category].name) + " (" +
                                                      wordPlace(at->second).Text() + "): a word belongs to one category");
        }
        // In list order, so the report reads the same every time.
        for (size_t w = 0; w < words.size(); ++w)
            for (const std::string& plural : PlainPlurals(upper[w]))
                if (const auto found = here.find(plural); found != here.end())
                    reader.Problem(wordPlace({c, found->second}), Quoted(words[found->second]) + " is the plural of " +
                                                                      Quoted(words[w]) + " (" + wordPlace({c, w}).Text() +
                                                                      "): keep one of them");
    }
}

}  // namespace game
