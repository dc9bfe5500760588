// The stand-in's to_chars of a double in scientific notation (../charconv)
// against the C library's printf, which converts exactly: the same text for
// every value and precision, whether the stand-in works the digits out
// itself or hands the value to printf.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

std::string ToChars(double value, int precision) {
  char text[64];
  const auto result = std::to_chars(std::begin(text), std::end(text), value,
                                    std::chars_format::scientific, precision);
  EXPECT_EQ(result.ec, std::errc());
  return std::string(text, result.ptr);
}

std::string Printf(double value, int precision) {
  char text[400];
  const int length = std::snprintf(text, sizeof text, "%.*e", precision, value);
  return std::string(text, static_cast<std::size_t>(length));
}

void ExpectAsPrintf(double value) {
  for (int precision = 0; precision <= 17; ++precision) {
    EXPECT_EQ(ToChars(value, precision), Printf(value, precision)) << precision;
    EXPECT_EQ(ToChars(-value, precision), Printf(-value, precision)) << precision;
  }
}

TEST(WasmToCharsTest, WritesWhatPrintfWrites) {
  const double cases[] = {
      // Reports' speeds, and the program's own rounding (FloatToStrF).
      0.46, 7.2, 27.5, 0.005, 0.015, 99.995, 1e-5,
      // Exact halves at 18 digits, 2^-26 = 1.490116119384765625e-08, and
      // at fewer: rounded to even.
      1.490116119384765625e-08, 3 * 1.490116119384765625e-08, 0.5, 2.5, 0.125, 1.5e-5,
      // Nines that carry into a new power of ten, and powers of ten, where
      // log10 may be off by one.
      9.9999999999999995e-1, 0.99999999999999999, 9.5, 0.95, 1.0, 10.0, 1e22, 1e23, 1e-7,
      9.999999999999999e22, 99999999999999999.0, 1e17, 1e18,
      // The ends: the largest, the smallest normal and subnormal doubles.
      std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
      std::numeric_limits<double>::denorm_min(), 0.0};
  for (const double value : cases) {
    SCOPED_TRACE(Printf(value, 17));
    ExpectAsPrintf(value);
  }
}

// Pseudo-random values, the same at every run: any bits, any power of ten,
// and short mantissas, which make exact halves.
TEST(WasmToCharsTest, WritesWhatPrintfWritesForManyValues) {
  std::mt19937_64 random(20261218);
  std::uniform_real_distribution<double> power(-12, 40);
  for (int i = 0; i < 30000; ++i) {
    double value;
    if (i % 3 == 0) {
      const std::uint64_t bits = random();
      std::memcpy(&value, &bits, sizeof value);
      if (!std::isfinite(value)) continue;
    } else if (i % 3 == 1) {
      value = std::pow(10.0, power(random));
    } else {
      value = std::ldexp(static_cast<double>(random() >> (11 + random() % 50)),
                         -static_cast<int>(random() % 80));
    }
    SCOPED_TRACE(Printf(value, 17));
    ExpectAsPrintf(value);
  }
}

}  // namespace
