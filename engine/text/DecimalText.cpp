#include "engine/text/DecimalText.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

// A whole number of any size, in 32-bit limbs, lowest first, no leading zero limb.
using Big = std::vector<uint32_t>;

void MultiplyAdd(Big& n, uint32_t factor, uint32_t add) {
    uint64_t carry = add;
    for (uint32_t& limb : n) {
        const uint64_t v = static_cast<uint64_t>(limb) * factor + carry;
        limb = static_cast<uint32_t>(v);
        carry = v >> 32;
    }
    if (carry) n.push_back(static_cast<uint32_t>(carry));
}

// Divides in place; true when something was left over.
bool Divide(Big& n, uint32_t divisor) {
    uint64_t rest = 0;
    for (size_t i = n.size(); i-- > 0;) {
        const uint64_t v = rest << 32 | n[i];
        n[i] = static_cast<uint32_t>(v / divisor);
        rest = v % divisor;
    }
    while (!n.empty() && n.back() == 0) n.pop_back();
    return rest != 0;
}

int BitLength(const Big& n) {
    return n.empty() ? 0 : static_cast<int>(32 * (n.size() - 1)) + 32 - std::countl_zero(n.back());
}

bool Bit(const Big& n, int i) { return (n[static_cast<size_t>(i / 32)] >> (i % 32)) & 1u; }

// n × 2^exponent to the nearest double, ties to even; `inexact`: n was cut short, a little more
// than nothing lies below its lowest bit.
double Nearest(const Big& n, int exponent, bool inexact) {
    const int length = BitLength(n);
    const int low = std::max(length + exponent - 53, -1074);  // the weight of the double's last bit
    const int drop = low - exponent;
    uint64_t m = 0;
    for (int i = length - 1; i >= std::max(drop, 0); --i) m = m << 1 | Bit(n, i);
    if (drop <= 0) return std::ldexp(static_cast<double>(m << -drop), low);
    bool below = inexact;
    for (int i = drop - 2; i >= 0 && !below; --i) below = Bit(n, i);
    if (Bit(n, drop - 1) && (below || (m & 1))) ++m;
    return std::ldexp(static_cast<double>(m), low);
}

constexpr double POWERS[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// More digits than any halfway point between two doubles needs to be told apart.
constexpr size_t MAX_DIGITS = 800;

}  // namespace

bool ParseDecimal(std::string_view text, double& out) {
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
    std::string digits;  // from the first that is not 0; the value is digits × 10^exponent
    long exponent = 0;
    bool point = false, anyDigit = false, cut = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        anyDigit = true;
        if (digits.size() >= MAX_DIGITS) {
            cut = cut || c != '0';
            if (!point) ++exponent;
            continue;
        }
        if (point) --exponent;
        if (!digits.empty() || c != '0') digits += c;
    }
    if (!anyDigit) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool down = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        if (i == text.size()) return false;
        long e = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) e = std::min(e * 10 + (text[i] - '0'), 100000L);
        exponent += down ? -e : e;
    }
    if (i != text.size()) return false;

    double v = 0.0;
    const long magnitude = static_cast<long>(digits.size()) + exponent;  // 10^(magnitude-1) <= value
    if (digits.empty() || magnitude < -330) {
        v = 0.0;
    } else if (magnitude > 310) {
        v = HUGE_VAL;
    } else if (digits.size() <= 15 && exponent >= -22 && exponent <= 22) {
        // Both exact as doubles: one rounding, the right one.
        int64_t whole = 0;
        for (const char c : digits) whole = whole * 10 + (c - '0');
        const double w = static_cast<double>(whole);
        v = exponent < 0 ? w / POWERS[-exponent] : w * POWERS[exponent];
    } else {
        if (cut) {  // what was cut off still tips a tie
            digits += '1';
            --exponent;
        }
        Big n;
        for (const char c : digits) MultiplyAdd(n, 10, static_cast<uint32_t>(c - '0'));
        if (exponent >= 0) {
            for (long k = 0; k < exponent; ++k) MultiplyAdd(n, 10, 0);
            v = Nearest(n, 0, false);
        } else {
            // n × 2^shift / 10^k keeps 55 bits or more, enough to round from.
            long k = -exponent;
            const int shift = std::max(0, 56 + static_cast<int>(static_cast<double>(k) * 3.3219280948873623) + 1 - BitLength(n));
            n.insert(n.begin(), static_cast<size_t>(shift / 32), 0u);
            MultiplyAdd(n, 1u << (shift % 32), 0);
            bool inexact = false;
            for (; k >= 9; k -= 9) inexact = Divide(n, 1000000000u) || inexact;
            if (k > 0) inexact = Divide(n, static_cast<uint32_t>(POWERS[k])) || inexact;
            v = Nearest(n, -shift, inexact);
        }
    }
    out = negative ? -v : v;
    return true;
}

}  // namespace engine
