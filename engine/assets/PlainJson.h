// A quick reader for the plain JSON the game's content is written in: ASCII text without
// escapes, whole numbers of up to 18 digits, decimals that fit a double, no key twice in one object. It builds the same
// document the general parser would, several times faster, and declines everything else, valid
// or not, so the general parser reads that instead and words any error.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// False when `text` is not plain (or not JSON, or nested deeper than `maxDepth`); `out` is then
// left in no particular state.
bool ParsePlainJson(std::string_view text, nlohmann::json& out, int maxDepth);

}  // namespace engine
