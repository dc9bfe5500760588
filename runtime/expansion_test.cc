#include "runtime/expansion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ios>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <version>

namespace runtime {
namespace {

struct ExpansionCase {
  double value;
  std::string_view digits;
  int exponent;
};

// The expected digits are the doubles' exact values rounded by hand (in
// Python's decimal module), not by the standard library.
void ExpectExpansions(const auto& cases) {
  for (const auto& [value, digits, exponent] : cases) {
    const DecimalExpansion expansion = ExpandDecimal(value);
    EXPECT_EQ(std::string_view(expansion.digits.data(), expansion.digits.size()), digits)
        << std::hexfloat << value;
    EXPECT_EQ(expansion.exponent, exponent) << std::hexfloat << value;
  }
}

// From 0.01 to below 2^52, where a report's speed lies: the digits from a
// product shifted right.
constexpr ExpansionCase kReportSpeeds[] = {
    {0.4556962025316456, "455696202531645611", -1},
    {28.3464, "283463999999999992", 1},  // the double is 28.34639999999999915…
    {1.0, "100000000000000000", 0},
    {0.5, "500000000000000000", -1},
    {1234.5, "123450000000000000", 3},
    {0.3, "299999999999999989", -1},
    {0.01, "100000000000000002", -2},                // the lowest
    {4503599627370495.5, "450359962737049550", 15},  // the highest, 2^52 - 0.5
};

// Below 0.01 and from 2^52 on: the digits from the exact decimal value.
constexpr ExpansionCase kOtherMagnitudes[] = {
    {0.005, "500000000000000010", -3},
    {1e-5, "100000000000000008", -5},
    {4503599627370496.0, "450359962737049600", 15},     // 2^52
    {1152921504606846976.0, "115292150460684698", 18},  // 2^60
    {123456789012345678.0, "123456789012345680", 17},
    {1e300, "100000000000000005", 300},
    {DBL_MAX, "179769313486231571", 308},
    {DBL_MIN, "222507385850720138", -308},
    {std::numeric_limits<double>::denorm_min(), "494065645841246544", -324},
};

// A 19th digit of 5 with nothing after it rounds to the even 18th digit.
constexpr ExpansionCase kExactHalves[] = {
    {0x28F7p-20, "100011825561523438", -2},  // 10487 / 2^20 = 0.01000118255615234375
    {0x28F9p-20, "100030899047851562", -2},  // 10489 / 2^20 = 0.01000308990478515625
    {0x3p-26, "447034835815429688", -8},     // 3 / 2^26 = 4.470348358154296875e-8
    {0x1p-27, "745058059692382812", -9},     // 7.450580596923828125e-9
};

// Rounding up carries through nines, and from 99…9 into a new power of ten.
constexpr ExpansionCase kCarries[] = {
    {0x1p-30, "931322574615478516", -10},  // 9.31322574615478515625e-10
    {1e153, "100000000000000000", 153},    // the double is 9.99999999999999999733…e152
};

TEST(ExpandDecimalTest, ExpandsReportSpeeds) { ExpectExpansions(kReportSpeeds); }

TEST(ExpandDecimalTest, ExpandsTheWholeRange) { ExpectExpansions(kOtherMagnitudes); }

TEST(ExpandDecimalTest, RoundsExactHalvesToEven) { ExpectExpansions(kExactHalves); }

TEST(ExpandDecimalTest, CarriesWhenRoundingUp) { ExpectExpansions(kCarries); }

TEST(ExpandDecimalTest, RefusesWhatHasNoSignificantDigits) {
  constexpr double kRefused[] = {0.0,
                                 -0.0,
                                 -1.0,
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN()};
  for (const double value : kRefused) {
    EXPECT_THROW(ExpandDecimal(value), std::invalid_argument) << value;
  }
}

// What the standard library writes for `value` with 18 significant digits:
// its std::to_chars where it converts floating point; elsewhere (the C++
// library of Emscripten 3.1.6), the C library's printf, which converts
// exactly there.
std::string StandardLibraryText(double value) {
  char text[64];
#if defined(__cpp_lib_to_chars)
  const auto written =
      std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific, 17);
  return std::string(text, written.ptr);
#else
  const int length = std::snprintf(text, sizeof text, "%.17e", value);
  return std::string(text, static_cast<std::size_t>(length));
#endif
}

// The expansion as "d.ddddddddddddddddde+XX", as the standard library writes it.
std::string ScientificText(const DecimalExpansion& expansion) {
  std::string text(1, expansion.digits[0]);
  text.push_back('.');
  text.append(expansion.digits.begin() + 1, expansion.digits.end());
  const int exponent = std::abs(expansion.exponent);
  text.append(expansion.exponent < 0 ? "e-" : "e+");
  if (exponent < 10) text.push_back('0');
  return text.append(std::to_string(exponent));
}

void ExpectAsTheStandardLibrary(double value) {
  EXPECT_EQ(ScientificText(ExpandDecimal(value)), StandardLibraryText(value))
      << std::hexfloat << value;
}

// Pseudo-random values, the same at every run.
constexpr int kRandomValues = 20000;

TEST(ExpandDecimalTest, AgreesWithTheStandardLibraryOnAnyBits) {
  std::mt19937_64 random(20261218);
  for (int i = 0; i < kRandomValues; ++i) {
    const std::uint64_t bits = random() >> 1;  // no sign
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (value == 0 || !std::isfinite(value)) continue;
    ExpectAsTheStandardLibrary(value);
  }
}

TEST(ExpandDecimalTest, AgreesWithTheStandardLibraryAroundEveryPowerOfTen) {
  std::mt19937_64 random(20261219);
  std::uniform_real_distribution<double> power(-8, 24);
  for (int i = 0; i < kRandomValues; ++i) ExpectAsTheStandardLibrary(std::pow(10.0, power(random)));
}

// Speeds as the calculation works them out, (metres / 1000) / (seconds /
// 3600), from distances and times a user types.
TEST(ExpandDecimalTest, AgreesWithTheStandardLibraryOnSpeeds) {
  std::mt19937_64 random(20261220);
  std::uniform_int_distribution<std::int32_t> metres(1, std::numeric_limits<std::int32_t>::max());
  std::uniform_int_distribution<std::int64_t> seconds(1, 1000000);
  for (int i = 0; i < kRandomValues; ++i) {
    const double speed =
        (metres(random) / 1000.0) / (static_cast<double>(seconds(random)) / 3600.0);
    ExpectAsTheStandardLibrary(speed);
  }
}

// n / 2^j for an odd n where n × 5^j, the digits, has 19 of them: each an
// exact half at the 18th digit.
TEST(ExpandDecimalTest, AgreesWithTheStandardLibraryOnExactHalves) {
  std::mt19937_64 random(20261221);
  constexpr std::uint64_t kLowest19Digits = 1000000000000000000;
  constexpr std::uint64_t kLargest19Digits = 9999999999999999999u;
  constexpr std::uint64_t kBeyondMantissas = std::uint64_t{1} << 53;
  for (int i = 0; i < kRandomValues; ++i) {
    const int j = 3 + static_cast<int>(random() % 25);  // 5^3 to 5^27
    std::uint64_t fives = 1;
    for (int k = 0; k < j; ++k) fives *= 5;
    const std::uint64_t lowest = (kLowest19Digits + fives - 1) / fives;
    const std::uint64_t beyond = std::min(kLargest19Digits / fives + 1, kBeyondMantissas);
    const std::uint64_t n = (lowest + random() % (beyond - lowest)) | 1;
    if (n >= beyond) continue;
    ExpectAsTheStandardLibrary(std::ldexp(static_cast<double>(n), -j));
  }
}

}  // namespace
}  // namespace runtime
