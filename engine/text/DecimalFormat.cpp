#include "engine/text/DecimalFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// A finite non-negative value as its significant decimal digits ('0'..'9', no leading or
// trailing zeros, empty for zero) and the power of ten of the first one.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// `number` holds decimal digits least significant first, as values 0..9.
void MultiplyBy(std::string& number, uint64_t factor) {
    uint64_t carry = 0;
    for (char& d : number) {
        carry += static_cast<uint64_t>(d) * factor;
        d = static_cast<char>(carry % 10);
        carry /= 10;
    }
    for (; carry != 0; carry /= 10) number.push_back(static_cast<char>(carry % 10));
}

// Every double is m·2^e exactly; for e < 0 that is m·5^-e / 10^-e, so its decimal digits are
// those of a whole number, found without any rounding.
Digits ExactDigits(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t m = bits & ((uint64_t{1} << 52) - 1);
    int e = -1074;
    if (biased != 0) {
        m |= uint64_t{1} << 52;
        e = biased - 1075;
    }
    Digits out;
    if (m == 0) return out;
    for (; (m & 1) == 0; m >>= 1) ++e;
    std::string number;
    for (; m != 0; m /= 10) number.push_back(static_cast<char>(m % 10));
    int shift = 0;
    for (; e > 0; e -= std::min(e, 28)) MultiplyBy(number, uint64_t{1} << std::min(e, 28));
    for (; e < 0; e += std::min(-e, 12)) {
        uint64_t factor = 1;
        for (int i = std::min(-e, 12); i > 0; --i) factor *= 5;
        shift += std::min(-e, 12);
        MultiplyBy(number, factor);
    }
    size_t low = 0;
    while (number[low] == 0) ++low;
    for (size_t i = number.size(); i > low; --i) out.digits.push_back(static_cast<char>('0' + number[i - 1]));
    out.exponent = static_cast<int>(number.size()) - 1 - shift;
    return out;
}

void StripTrailingZeros(Digits& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exponent = 0;
}

// Keeps the first `keep` digits, rounding the exact value half to even as printf does.
void RoundTo(Digits& d, int keep) {
    if (d.digits.empty() || keep >= static_cast<int>(d.digits.size())) return;
    bool up = false;
    if (keep >= 0) {
        const char first = d.digits[static_cast<size_t>(keep)];
        if (first != '5')
            up = first > '5';
        else if (d.digits.size() > static_cast<size_t>(keep) + 1)
            up = true;  // no trailing zeros are kept, so anything after the 5 is above the half
        else
            up = keep > 0 && (d.digits[static_cast<size_t>(keep) - 1] - '0') % 2 == 1;
    }
    d.digits.resize(static_cast<size_t>(std::max(keep, 0)));
    if (up) {
        while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
        if (d.digits.empty()) {
            d.digits.push_back('1');  // 9.96 to 10, or 0.6 to 1: one more place before the point
            ++d.exponent;
        } else {
            ++d.digits.back();
        }
    }
    StripTrailingZeros(d);
}

char DigitAt(const Digits& d, int power) {
    const int i = d.exponent - power;
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
}

void AppendFixed(std::string& out, const Digits& d, int precision) {
    for (int p = std::max(d.exponent, 0); p >= 0; --p) out += DigitAt(d, p);
    if (precision > 0) out += '.';
    for (int p = -1; p >= -precision; --p) out += DigitAt(d, p);
}

// NaN and the infinities as printf writes them, else empty.
std::string NotFinite(double value) {
    if (std::isfinite(value)) return {};
    const char* sign = std::signbit(value) ? "-" : "";
    return std::string(sign) + (std::isnan(value) ? "nan" : "inf");
}

}  // namespace

std::string FormatFixed(double value, int precision) {
    if (std::string odd = NotFinite(value); !odd.empty()) return odd;
    Digits d = ExactDigits(std::fabs(value));
    RoundTo(d, d.exponent + 1 + precision);
    std::string out = std::signbit(value) ? "-" : "";
    AppendFixed(out, d, precision);
    return out;
}

std::string FormatGeneral(double value, int precision) {
    if (std::string odd = NotFinite(value); !odd.empty()) return odd;
    precision = std::max(precision, 1);
    Digits d = ExactDigits(std::fabs(value));
    RoundTo(d, precision);
    std::string out = std::signbit(value) ? "-" : "";
    const int x = d.exponent;
    if (x >= -4 && x < precision) {
        AppendFixed(out, d, precision - 1 - x);
    } else {
        out += DigitAt(d, x);
        out += '.';
        for (int p = x - 1; p > x - precision; --p) out += DigitAt(d, p);
    }
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    if (x >= -4 && x < precision) return out;
    out += x < 0 ? "e-" : "e+";
    const int size = std::abs(x);
    if (size < 10) out += '0';
    out += std::to_string(size);
    return out;
}

}  // namespace engine
