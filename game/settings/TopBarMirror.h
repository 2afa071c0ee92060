// A top bar laid out for either hand: its pieces swap sides about the bar's centre line (each
// piece's anchor, pivot and offset mirrored), so a left-handed player finds the sound, pause
// and settings buttons on the right and the coins on the left.
#pragma once

#include <initializer_list>

#include "engine/core/Recycler.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

class TopBarMirror {
public:
    void Add(engine::RectTransform* piece);
    // Mirrors the pieces when `mirrored` differs from how they stand now.
    void Follow(bool mirrored);
    bool Mirrored() const { return _mirrored; }

    static void MirrorHorizontally(engine::RectTransform& piece);

private:
    engine::RecycledVector<engine::Ref<engine::RectTransform>> _pieces;
    bool _mirrored = false;
};

}  // namespace game
