// A leaderboard's identifier; declared with the other settings, held by no asset.
// The name is kept as the game's description spells it: see docs/GLOSSARY.md.
#pragma once

#include <string>

namespace game {

struct LeadersboardSetting {
    bool enable = false;
    std::string leadersboardId;
};

}  // namespace game
