#include "game/progress/ResourceManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/app/Engine.h"
#include "engine/core/Errors.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/PrefManager.h"

namespace game {
namespace {

const Category& FindCategory(const game::Categories& categories, const std::string& id) {
    if (const Category* c = categories.Find(id)) return *c;
    throw engine::InvalidOperationError("No category named \"" + id + "\"");
}

bool IsLocked(const Category& c) {
    if (!c.preLocked) return false;
    static std::string key;  // kept: every game's word pool asks this of each category
    key.assign(PrefKeys::IS_LOCKED_PREFIX).append(c.name);
    return PrefManager::GetInt(key, 1) == 1;
}

}  // namespace

int ResourceManager::Coins() { return PrefManager::GetInt(PrefKeys::COINS, 0); }

void ResourceManager::SetCoins(int value) {
    if (value == Coins()) return;
    PrefManager::SetInt(PrefKeys::COINS, value);
    CoinsChanged.Raise(value);
}

void ResourceManager::AddCoins(int amount) {
    const int64_t sum = static_cast<int64_t>(Coins()) + amount;
    SetCoins(static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

int ResourceManager::CoinRewardForWord() {
    const ResourceManager* instance = Instance();
    if (!instance) throw engine::InvalidOperationError("ResourceManager: no instance in the running scenes");
    return instance->_coinRewardForWord;
}

std::shared_ptr<const game::Categories> ResourceManager::Categories() { return game::Categories::Default(); }

std::vector<std::string> ResourceManager::GetWords(const std::string& id) {
    std::vector<std::string> words;
    GetWords(id, words);
    return words;
}

void ResourceManager::GetWords(const std::string& id, std::vector<std::string>& out) {
    const auto categories = Categories();
    if (!id.empty()) {
        out = FindCategory(*categories, id).words;  // assigning keeps the room of `out` and its strings
        return;
    }
    size_t n = 0;
    for (const Category& c : *categories) {
        if (IsLocked(c)) continue;
        for (const std::string& w : c.words) {
            if (n < out.size()) out[n].assign(w);
            else out.push_back(w);
            ++n;
        }
    }
    out.resize(n);
}

int ResourceManager::GetLevelForId(const std::string& id) { return PrefManager::GetInt(PrefKeys::LEVEL_PREFIX + id, 1); }

void ResourceManager::CompleteLevelForId(const std::string& id) {
    const int level = GetLevelForId(id);
    // A damaged store could hold the largest int; stay there rather than wrap to a negative level.
    if (level == std::numeric_limits<int>::max()) return;
    PrefManager::SetInt(PrefKeys::LEVEL_PREFIX + id, level + 1);
}

bool ResourceManager::IsCategoryLocked(const std::string& id) { return IsLocked(FindCategory(*Categories(), id)); }

void ResourceManager::SetCategoryLocked(const std::string& id, bool locked) {
    PrefManager::SetInt(PrefKeys::IS_LOCKED_PREFIX + id, locked ? 1 : 0);
}

bool ResourceManager::HasDailyQuiz() {
    const int64_t last = PrefManager::GetDateTicks(PrefKeys::DAILY_QUIZ, 0);
    const int64_t now = PrefManager::NowTicks();
    // A clock set back before the last win would reopen a day that already had its quiz.
    if (now < last) return false;
    if ((now - last) / engine::TICKS_PER_DAY > 1) return true;  // whole days, truncated toward zero
    return engine::DateTime::FromTicks(now).day != engine::DateTime::FromTicks(last).day;
}

void ResourceManager::CompleteDailyQuiz() {
    PrefManager::SetDateTicks(PrefKeys::DAILY_QUIZ, PrefManager::NowTicks());
}

void ResourceManager::ResetForTests() { CoinsChanged.Clear(); }

}  // namespace game
