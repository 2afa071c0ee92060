/*
 * Flips registered pieces left to right and back. Flipping twice restores the layout, so one flag
 * is enough for all of them.
 */
#include "game/settings/TopBarMirror.h"

namespace game {

void TopBarMirror::Add(engine::RectTransform* piece) {
    if (!piece) return;
    _pieces.emplace_back(piece);
    // A latecomer is flipped at once to stand like the others.
    if (_mirrored) MirrorHorizontally(*piece);
}

void TopBarMirror::Follow(bool mirrored) {
    if (mirrored == _mirrored) return;
    _mirrored = mirrored;
    for (const auto& piece : _pieces)
        if (engine::RectTransform* rect = piece.Get()) MirrorHorizontally(*rect);
}

void TopBarMirror::MirrorHorizontally(engine::RectTransform& piece) {
    const engine::Vector2 min = piece.AnchorMin(), max = piece.AnchorMax();
    // The edges trade places so min stays below max: 0 to 0.25 becomes 0.75 to 1.
    piece.SetAnchors({1.0f - max.x, min.y}, {1.0f - min.x, max.y});
    piece.SetPivot({1.0f - piece.Pivot().x, piece.Pivot().y});
    const engine::Vector2 at = piece.AnchoredPosition();
    piece.SetAnchoredPosition({-at.x, at.y});
}

}  // namespace game
