#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "engine/text/DecimalText.h"

using namespace engine;

namespace {
// The same double, bit for bit (a zero's sign included), as the C library reads.
void ExpectAsStrtod(const std::string& text) {
    double v = 12345.0;
    ASSERT_TRUE(ParseDecimal(text, v)) << text;
    const double expected = std::strtod(text.c_str(), nullptr);
    uint64_t a = 0, b = 0;
    std::memcpy(&a, &v, sizeof a);
    std::memcpy(&b, &expected, sizeof b);
    EXPECT_EQ(a, b) << text.substr(0, 80) << " read " << v << ", strtod " << expected;
}
}  // namespace

TEST(DecimalText, ReadsAsStrtodAtTheEdges) {
    for (const char* text :
         {"0", "-0", "0.0", "-0.0", "+1", "1", "0.1", "0.5", "1.25", "-3.75", "1e10", "1E-5", "2.5e+3", ".5", "5.",
          "007", "0.000", "123456789012345", "1234567890123456", "12345678901234567890123", "9007199254740993",
          "9007199254740992.5", "1e22", "1e23", "8.98846567431158e307", "1.7976931348623157e308",
          "1.7976931348623158e308", "1.7976931348623159e308", "1e309", "-1e400", "2.2250738585072014e-308",
          "2.2250738585072011e-308", "4.9406564584124654e-324", "2.4703282292062327e-324",
          "2.4703282292062328e-324", "1e-324", "1e-400", "0.1e-310", "100000000000000000000000e-40",
          "0.30000000000000004", "3.4028234663852886e38", "1e100000000000", "1e-100000000000"})
        ExpectAsStrtod(text);
    // Longer than it keeps: the cut digits still tip a tie.
    ExpectAsStrtod("9007199254740993" + std::string(900, '0'));
    ExpectAsStrtod("9007199254740993" + std::string(900, '0') + "1");
    ExpectAsStrtod("0." + std::string(1000, '0') + "1");
}

// Random numbers of every length and scale, and the halfway points between neighbouring doubles,
// written out in full (where only the last digit decides the rounding).
TEST(DecimalText, ReadsAsStrtodOverManyValues) {
    std::mt19937_64 random(26);
    char text[1200];
    for (int n = 0; n < 200000; ++n) {
        // Built in a buffer: GCC 12 warns falsely (-Wrestrict) about a string grown in place.
        const int digits = 1 + static_cast<int>(random() % 25);
        const int point = random() % 2 ? static_cast<int>(random() % static_cast<uint64_t>(digits)) : -1;
        int at = 0;
        if (random() % 2) text[at++] = '-';
        for (int k = 0; k < digits; ++k) {
            if (k == point) text[at++] = '.';
            text[at++] = static_cast<char>('0' + random() % 10);
        }
        text[at] = '\0';
        if (random() % 3) std::snprintf(text + at, 16, "e%d", static_cast<int>(random() % 700) - 350);
        ExpectAsStrtod(text);
    }
    for (int n = 0; n < 20000; ++n) {
        uint64_t bits = random() & 0x7FEFFFFFFFFFFFFFull;
        if (n % 4 == 0) bits &= 0x000FFFFFFFFFFFFFull;  // subnormals
        double low = 0;
        std::memcpy(&low, &bits, sizeof low);
        const long double mid = (static_cast<long double>(low) + std::nextafter(low, INFINITY)) / 2;
        std::snprintf(text, sizeof text, "%.1100Lg", mid);
        ExpectAsStrtod(text);
        std::snprintf(text, sizeof text, "%.17g", low);
        ExpectAsStrtod(text);
    }
}

TEST(DecimalText, RefusesWhatIsNotADecimalNumber) {
    for (const char* text : {"", "-", "+", ".", "e5", "1e", "1e+", "1.2.3", " 1", "1 ", "0x10", "inf", "nan", "1,5", "--1"}) {
        double v = 7.0;
        EXPECT_FALSE(ParseDecimal(text, v)) << text;
        EXPECT_EQ(v, 7.0) << text;
    }
}
