// How a locked category is opened: a price in a currency (only coins exist).
#pragma once

namespace game {

struct LockDetails {
    enum class Type : int { Coins = 0 };

    Type type = Type::Coins;  // no operation looks at it: coins are the only currency
    int value = 0;            // the price in coins
};

}  // namespace game
