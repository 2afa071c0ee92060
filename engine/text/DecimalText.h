// Decimal numbers read into doubles, rounded to the nearest as the C library's strtod rounds, but
// without its long-double arithmetic (which the browser build would otherwise carry). Decimal
// notation only: no hexadecimal, infinities, NaNs or leading spaces.
#pragma once

#include <string_view>

namespace engine {

// The whole of `text` as [-+]digits[.digits][e[-+]digits] (digits on at least one side of the
// point, E as e too). Too large a magnitude reads as an infinity, too small as zero, as strtod
// does. False, and `out` untouched, for anything else.
bool ParseDecimal(std::string_view text, double& out);

}  // namespace engine
