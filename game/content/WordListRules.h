// Rules over the words of all categories together, checked where the categories are read: a
// word stands in one category only (the daily quiz draws from every open category at once, and
// would show it twice), and no category holds a word beside its plain plural (GLOVE and
// GLOVES). Words compare upper-cased.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/content/Category.h"
#include "game/content/ContentReader.h"

namespace game {

// Texts looked up among those added before, by hash: an open table with no node per text, made
// for the hundreds of words read at every start. It keeps views: the texts must stay in place.
class WordIndex {
public:
    static constexpr size_t NONE = static_cast<size_t>(-1);
    // Room for `count` texts.
    explicit WordIndex(size_t count);
    // The value added with `text`, or NONE.
    size_t Find(std::string_view text) const;
    // The value added with `text` before; else adds `text` with `value` and returns NONE.
    size_t FindOrAdd(std::string_view text, size_t value);

private:
    size_t SlotOf(std::string_view text) const;

    struct Slot {
        std::string_view text;
        size_t value = NONE;
    };
    std::vector<Slot> _slots;
};

// `key` is the list's own key ("categories"), for the places named in the problems.
void CheckWordListRules(const std::vector<Category>& categories, const std::string& key, ContentReader& reader);

// The plain plurals of `word` (upper case): +S, +ES after S, X, Z, CH, SH or O, Y to IES
// after a consonant.
std::vector<std::string> PlainPlurals(const std::string& word);

}  // namespace game
