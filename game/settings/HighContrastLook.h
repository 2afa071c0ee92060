// The high-contrast look of play: light tiles on which the dark letters read at 7:1 or more, a
// darker field, and a mark beside the colour of every judgement (a tick on a completed word, a
// cross on a wrong letter or a blank tile), so no result is told by colour alone.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class GlyphAtlas;
class RectTransform;
}

namespace game {

class Tile;

namespace HighContrastLook {

constexpr engine::Color FIELD_BACKGROUND{0.012f, 0.016f, 0.047f, 1.0f};
constexpr engine::Color MARK_INK{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color MARK_DISC{1.0f, 1.0f, 1.0f, 1.0f};
constexpr const char* WORD_MARK = "JudgementMark";
constexpr const char* TILE_MARK = "CrossMark";

// As many colours as the field's own palette, so a tile's draw is the same either way.
const std::vector<engine::Color>& TilePalette(size_t count);
// A cross over a judged tile, drawn over its pressed look.
void MarkWrongTile(Tile& tile);
// Rasterizes ahead the marks' glyphs: the tile's cross at the field camera's pixels per unit,
// the pill's tick and cross at `wordMarkPixels` (and up to the completed word's flash).
int WarmMarks(engine::GlyphAtlas& atlas, float tilePixelsPerUnit, float wordMarkPixels, float flashScale);
// The pill's mark size for a pill `pillHeight` tall, in the pill's units.
float WordMarkSize(float pillHeight);
// The word pill's mark: a tick (complete) or a cross; `shown` false hides it.
void MarkWord(engine::RectTransform& wordGroup, bool complete, bool shown);

}  // namespace HighContrastLook
}  // namespace game
