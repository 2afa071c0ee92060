/*
 * Checks FormatFixed and FormatGeneral against the C library's snprintf, which serves as the
 * reference for the expected text. Both tests feed doubles to one helper, which tries each value
 * at the listed precisions; the first uses hand-picked edge values, the second seeded random ones,
 * near-halfway cases and raw bit patterns.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/text/DecimalFormat.h"

using namespace engine;

namespace {
// Every precision the game writes with.
const int FIXED[] = {0, 1, 2, 3, 6};
// Precision 0 is worth its own entry because %g treats it as 1; 17 significant digits are enough
// to tell any two doubles apart.
const int GENERAL[] = {0, 1, 2, 4, 6, 7, 9, 15, 17};

// The buffer must hold the longest fixed form: -DBL_MAX with six decimals takes 317 characters.
// Failures print the value as hexfloat, which shows the exact double.
void ExpectAsPrintf(double v) {
    char expected[2048];
    for (const int p : FIXED) {
        std::snprintf(expected, sizeof expected, "%.*f", p, v);
        EXPECT_EQ(FormatFixed(v, p), expected) << "%." << p << "f of " << std::hexfloat << v;
    }
    for (const int p : GENERAL) {
        std::snprintf(expected, sizeof expected, "%.*g", p, v);
        EXPECT_EQ(FormatGeneral(v, p), expected) << "%." << p << "g of " << std::hexfloat << v;
    }
}

double FromBits(uint64_t bits) {
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
}  // namespace

TEST(DecimalFormat, WritesAsPrintfAtTheEdges) {
    const double inf = std::numeric_limits<double>::infinity();
    // Exact ties sit beside near ones: 0.125 is exactly halfway at two decimals, while 2.675 is
    // stored slightly below. 999999.5 carries into a new digit, so %.6g switches to 1e+06.
    for (const double v :
         {0.0, -0.0, 1.0, -1.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, 0.625, -0.125, 0.25, 0.35, 0.05, 0.45, 9.5, 99.5,
          0.95, 0.995, 9.995, 99.995, 999999.5, 9999999.5, 0.0001, 0.00001, 0.000099999, 0.00009999999, 123456.0,
          1234567.0, 999999.0, 9999995.0, 1e15, 1e16, 1e17, 1e21, 1e22, 1e23, 123456789012345678.0, 0.1, 0.2, 0.3,
          0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0, -2.0 / 3.0, 3.14159265358979, 2.718281828459045, 16.6667, 33.33333,
          4.5, 7.0, 21.0, 4.49999, 1.0e-5, 5e-5, 0.00015, 0.0015, 1.005, 2.675, 1.115, 8.125, 1e100, 1e-100, DBL_MAX,
          -DBL_MAX, DBL_MIN, DBL_TRUE_MIN, -DBL_TRUE_MIN, DBL_MIN / 3, DBL_EPSILON, 9007199254740993.0,
          9007199254740992.0, 4503599627370496.5, static_cast<double>(FLT_MAX), static_cast<double>(FLT_MIN),
          static_cast<double>(0.1f), static_cast<double>(16.7f), static_cast<double>(-0.05f), inf, -inf,
          std::nan(""), -std::nan("")})
        ExpectAsPrintf(v);
}

TEST(DecimalFormat, WritesAsPrintfOverManyValues) {
    std::mt19937_64 random(26);
    // Values of the sizes the game meets, floats among them, and halfway cases at every place.
    std::uniform_real_distribution<double> exponent(-12.0, 12.0), unit(-1.0, 1.0);
    for (int i = 0; i < 4000; ++i) {
        const double v = unit(random) * std::pow(10.0, exponent(random));
        ExpectAsPrintf(v);
        ExpectAsPrintf(static_cast<double>(static_cast<float>(v)));
    }
    // With n = 2 and one place this gives 0.25, exactly halfway between 0.2 and 0.3.
    for (int n = 0; n < 400; ++n)
        for (const int places : {1, 2, 3})
            ExpectAsPrintf((n + 0.5) / std::pow(10.0, places));
    // Any bit pattern: subnormals, the largest and smallest exponents.
    for (int i = 0; i < 150; ++i) ExpectAsPrintf(FromBits(random()));
}
