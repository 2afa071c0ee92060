// The game's fonts in a glyph atlas under fixed ids: the rounded game face, the icon font and a
// fallback for anything the first two lack. Found in a folder beside the executable.
#pragma once

#include <string>

#include "engine/render/GlyphAtlas.h"

namespace engine {

constexpr int FONT_GAME = 0;
constexpr int FONT_ICONS = 1;
constexpr int FONT_FALLBACK = 2;

// Loads game.ttf, icons.ttf and fallback.ttf from `directory` into an empty atlas, in that
// order. Returns false with a message naming the missing file.
bool LoadFontSet(GlyphAtlas& atlas, const std::string& directory, std::string& error);

}  // namespace engine
