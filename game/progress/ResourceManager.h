// The player's progress in the preference store: coins with their change event, the level per
// category (the empty id is the random game's), category locks, the day of the last won daily
// quiz and the words of a game. All static but CoinRewardForWord, which is the singleton's data.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldWriter.h"
#include "game/content/Categories.h"
#include "game/progress/Singleton.h"

namespace game {

class ResourceManager : public Singleton<ResourceManager> {
public:
    // Raised with the new balance whenever Coins changes.
    static inline engine::Event<int> CoinsChanged;

    static int Coins();
    // Stores the balance and raises CoinsChanged, unless it is the balance already.
    static void SetCoins(int value);
    // Every reward goes through here: the balance stops at the int range's ends instead of
    // wrapping, as levels do.
    static void AddCoins(int amount);
    // Coins paid per completed word. Throws engine::InvalidOperationError without an instance.
    static int CoinRewardForWord();

    static std::shared_ptr<const game::Categories> Categories();
    // The words of the category named `id`, as authored; for the empty id the words of every
    // unlocked category, category after category. An unknown non-empty id throws
    // engine::InvalidOperationError.
    static std::vector<std::string> GetWords(const std::string& id);
    // The same words into `out`, reusing its room (a new game's scene load then asks the heap for
    // nothing).
    static void GetWords(const std::string& id, std::vector<std::string>& out);

    // The level to play next, 1 when nothing is stored; completing stores it plus one.
    static int GetLevelForId(const std::string& id);
    static void CompleteLevelForId(const std::string& id);
    static int GetLevelForCategory(const std::string& id) { return GetLevelForId(id); }
    static void CompleteLevelForCategory(const std::string& id) { CompleteLevelForId(id); }
    static int GetLevelForRandom() { return GetLevelForId(""); }
    static void CompleteLevelForRandom() { CompleteLevelForId(""); }

    // A category that starts locked stays locked while its stored flag (default 1) is 1; one
    // that starts unlocked is never locked. An unknown id throws engine::InvalidOperationError.
    static bool IsCategoryLocked(const std::string& id);
    static void SetCategoryLocked(const std::string& id, bool locked);

    // Available once per calendar day: again from local midnight after a won daily quiz.
    static bool HasDailyQuiz();
    static void CompleteDailyQuiz();

    // Set as data by the scene that holds the instance.
    void SetCoinRewardForWord(int coins) { _coinRewardForWord = coins; }
    void DescribeFields(engine::FieldWriter& w) const override { w.Add("coinRewardForWord", _coinRewardForWord); }

    // Tests: drops every CoinsChanged handler, so none outlives its test's objects.
    static void ResetForTests();

protected:
    void OnInit() override {}

private:
    int _coinRewardForWord = 5;
};

}  // namespace game
