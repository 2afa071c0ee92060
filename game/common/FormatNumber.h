// The game's texts with a number in them ("LEVEL {0}", "{0}% Completed") filled in.
#pragma once

#include <string>

namespace game {

// `format` with its first "{0}" replaced by `value`; a text without the mark stays as it is.
inline std::string FormatNumber(const char* format, long long value) {
    std::string text = format;
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

}  // namespace game
