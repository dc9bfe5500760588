/*
 * Pins FloatToStrF to exact texts. Most cases sit in constexpr tables that a loop passes to the
 * function, so a new case is usually just a new row. The first two tables share precision 4 and
 * two decimals and part where the rounded magnitude reaches 10^4; the later tests vary the format,
 * the separator and the kind of value. A mismatch does not stop a loop, and the streamed inputs
 * tell which row failed.
 */
#include "runtime/fixed.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "runtime/errors.h"

namespace runtime {
namespace {

constexpr DecimalSeparator kComma(U',');

struct FixedCase {
  double value;
  std::string_view expected;
};

// Precision 4 with two decimals: the speed's format.
constexpr FixedCase kSpeedTexts[] = {
    {0.4556962025316456, "0,46"},
    {28.3464, "28,35"},
    {123.456, "123,50"},
    {1234.56, "1235,00"},
    {9999.49, "9999,00"},
    {6.0, "6,00"},
    {-6.0, "-6,00"},
    {-0.4556962025316456, "-0,46"},
    {0.125, "0,13"},  // an exact half rounds away from zero
    {-0.125, "-0,13"},
    {2.675, "2,67"},   // the double is 2.67499999999999982…
    {0.9951, "1,00"},  // the carry adds a digit
    {0.995, "0,99"},   // the double is 0.99499999999999999…
    {0.005, "0,01"},   // nothing kept, the dropped digit rounds up
    {0.0049, "0,00"},
    {0.0004, "0,00"},
    {0.0, "0,00"},
    {-0.0, "0,00"},  // a zero never has a sign
    {-0.004, "0,00"},
    {std::numeric_limits<double>::denorm_min(), "0,00"},
};

// From 10^4 on, the exponent form.
constexpr FixedCase kExponentTexts[] = {
    {9999.5, "1E04"},     {10000.0, "1E04"}, {12345.6, "1,235E04"}, {-12345.6, "-1,235E04"},
    {360000.0, "3,6E05"}, {7.7e9, "7,7E09"}, {1e300, "1E300"},      {DBL_MAX, "1,798E308"},
};

// The cut may fall before the fourth significant digit. For 0.9951 the exponent is -1, so min(4,
// -1 + 1 + 2) = 2 digits are kept; "99" followed by a 5 carries to a single "1" with exponent 0,
// and padding gives "1,00".
TEST(FloatToStrFTest, WritesTheSpeedWithTwoDecimals) {
  for (const auto& [value, expected] : kSpeedTexts) {
    EXPECT_EQ(FloatToStrF(value, 4, 2, kComma), expected) << value;
  }
}

// The form is chosen after rounding, not from the input: 9999.5 keeps "9999", the dropped 5
// carries it to "1" with exponent 4, and 4 is no longer below the precision.
TEST(FloatToStrFTest, SwitchesToTheExponentFormFromTenThousand) {
  for (const auto& [value, expected] : kExponentTexts) {
    EXPECT_EQ(FloatToStrF(value, 4, 2, kComma), expected) << value;
  }
}

struct FormatCase {
  double value;
  int precision;
  int decimals;
  std::string_view expected;
};

// With no decimals the separator must vanish too, even for a zero result. In the 96.0 row one
// digit is kept, the 6 carries the 9 to "1" with exponent 2, and that exceeds precision 1, hence
// "1E02".
constexpr FormatCase kOtherFormats[] = {
    {1234.5678, 7, 2, "1234,57"},
    {2.5, 4, 0, "3"},
    {0.4, 4, 0, "0"},
    {0.123456789, 18, 18, "0,123456788999999997"},  // the 18-digit expansion
    {123456.0, 6, 1, "123456,0"},
    // The bounds of precision and decimals.
    {96.0, 1, 0, "1E02"},
    {0.5, 1, 18, "0,500000000000000000"},
    {123456789012345678.0, 18, 0, "123456789012345680"},  // the double's own value
    {0.30000000000000004, 18, 18, "0,300000000000000044"},
};

TEST(FloatToStrFTest, HonoursPrecisionAndDecimals) {
  for (const auto& [value, precision, decimals, expected] : kOtherFormats) {
    EXPECT_EQ(FloatToStrF(value, precision, decimals, kComma), expected) << value;
  }
}

struct OutOfBoundsCase {
  int precision;
  int decimals;
};

// The expansion has 18 digits: more cannot be kept or written.
constexpr OutOfBoundsCase kOutOfBounds[] = {
    {0, 2},
    {19, 2},
    {-1, 2},
    {std::numeric_limits<int>::max(), 2},
    {4, -1},
    {4, 19},
    {19, 19},
    {4, std::numeric_limits<int>::max()},
    {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()},
};

TEST(FloatToStrFTest, RefusesPrecisionAndDecimalsBeyondItsDigits) {
  for (const auto& [precision, decimals] : kOutOfBounds) {
    EXPECT_THROW(FloatToStrF(0.123456789, precision, decimals, kComma), std::invalid_argument)
        << precision << ", " << decimals;
    // Zero needs no digit expansion, so this call shows that the bounds are checked whatever the
    // value is.
    EXPECT_THROW(FloatToStrF(0.0, precision, decimals, kComma), std::invalid_argument)
        << precision << ", " << decimals;
  }
}

// The calls reach each place that writes the separator: the fixed form, the zero result and the
// exponent form. U+066B takes two bytes in UTF-8, so a separator handled as one char would fail.
TEST(FloatToStrFTest, WritesTheGivenSeparator) {
  EXPECT_EQ(FloatToStrF(0.456, 4, 2, DecimalSeparator(U'.')), "0.46");
  EXPECT_EQ(FloatToStrF(0.0, 4, 2, DecimalSeparator(U'.')), "0.00");
  EXPECT_EQ(FloatToStrF(0.456, 4, 2, DecimalSeparator(U'\u066B')), "0\u066B46");
  EXPECT_EQ(FloatToStrF(12345.6, 4, 2, DecimalSeparator(U'\u066B')), "1\u066B235E04");
}

// Precision and decimals are valid here because their check comes first and would throw
// std::invalid_argument instead.
TEST(FloatToStrFTest, RefusesValuesWithoutAFixedForm) {
  EXPECT_THROW(FloatToStrF(std::numeric_limits<double>::infinity(), 4, 2, kComma), EInvalidOp);
  EXPECT_THROW(FloatToStrF(-std::numeric_limits<double>::infinity(), 4, 2, kComma), EInvalidOp);
  EXPECT_THROW(FloatToStrF(std::numeric_limits<double>::quiet_NaN(), 4, 2, kComma), EInvalidOp);
}

}  // namespace
}  // namespace runtime
