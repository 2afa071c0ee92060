// Rules over the words of all categories together, checked where the categories are read: a
// word stands in one category only (the daily quiz draws from every open category at once, and
// would show it twice), and no category holds a word beside its plain plural (GLOVE and
// GLOVES). Words compare upper-cased.
#pragma once

#include <string>
#include <vector>

#include "game/content/Category.h"
#include "game/content/ContentReader.h"

namespace game {

// `key` is the list's own key ("categories"), for the places named in the problems.
void CheckWordListRules(const std::vector<Category>& categories, const std::string& key, ContentReader& reader);

// The plain plurals of `word` (upper case): +S, +ES after S, X, Z, CH, SH or O, Y to IES
// after a consonant.
std::vector<std::string> PlainPlurals(const std::string& word);

}  // namespace game
