// The small values content is made of, read through a ContentReader so that every problem is
// recorded with its place and reading goes on: pairs, sizes, positive numbers and colours.
// On a problem the fallback (zeros, or white for a colour) is returned.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/progress/ContentReader.h"

namespace game {

// parent[key] as [x, y].
engine::Vector2 ReadPair(ContentReader& reader, const ContentReader::Json& parent, const std::string& key,
                         const std::string& place);
// A pair with a positive width and height.
engine::Vector2 ReadSize(ContentReader& reader, const ContentReader::Json& parent, const std::string& key,
                         const std::string& place);
float ReadPositive(ContentReader& reader, const ContentReader::Json& parent, const std::string& key,
                   const std::string& place);
// "#RRGGBB" or "#RRGGBBAA".
engine::Color ReadColor(ContentReader& reader, const ContentReader::Json& parent, const std::string& key,
                        const std::string& place);
// A colour already at hand, such as a list item; `place` is its own place.
engine::Color ReadColorValue(ContentReader& reader, const ContentReader::Json& value, const std::string& place);

}  // namespace game
