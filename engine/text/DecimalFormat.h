// Doubles written as text exactly as the C library's printf writes them ("%.2f", "%.6g", ...):
// the exact binary value, rounded half to even. Ours because the C library's float printf works
// in long-double arithmetic, which the browser build would otherwise carry.
#pragma once

#include <string>

namespace engine {

// `value` as "%.<precision>f" writes it; "%f" is a precision of 6.
std::string FormatFixed(double value, int precision);

// `value` as "%.<precision>g" writes it; "%g" is a precision of 6.
std::string FormatGeneral(double value, int precision);

}  // namespace engine
