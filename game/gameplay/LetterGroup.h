// A group whose letter tiles bear distinct capitals: given a capital, exactly one tile bears it
// at a random place among random others; given anything else, all are random.
#pragma once

#include <vector>

#include "game/gameplay/Group.h"
#include "game/gameplay/LetterTile.h"

namespace game {

class LetterGroup : public Group {
public:
    // The entries of tiles that are letter tiles, in order.
    std::vector<LetterTile*> LetterTiles() const;

    char16_t TargetLetter() const { return _targetLetter; }
    // Spreads the letters over the letter tiles (see the class comment).
    void SetTargetLetter(char16_t letter);

private:
    char16_t _targetLetter = u'0';
};

}  // namespace game
