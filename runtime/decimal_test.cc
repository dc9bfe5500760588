/*
 * Reads typed numbers with StrToFloat and checks the exact decimals it gives, mostly as hundredths
 * through Trunc, at the extremes also as digits and point position. RequireDoubleRange and Trunc
 * then get values on both sides of the largest double and of 2^63. A refused text has to raise the
 * exception of the step that refuses it: EConvertError for reading, EOverflow for the double
 * range, EInvalidOp for truncation.
 */
#include "runtime/decimal.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "runtime/errors.h"
#include "runtime/largest_extended_test.h"

namespace runtime {
namespace {

constexpr DecimalSeparator kComma(U',');
constexpr DecimalSeparator kFullStop(U'.');
constexpr DecimalSeparator kArabic(U'\u066B');

// Whole part and hundredths, as the time is split: exact, whatever a binary
// copy of the number would round to.
struct TruncCase {
  std::string_view text;
  std::int64_t whole;
  std::int64_t hundredths;
};

// An exponent without digits counts as zero, and so does a missing side of the separator.
// 92233720368547758,07 times 100 is 2^63 - 1, the largest result; the decimals after it are
// dropped, not rounded up.
constexpr TruncCase kTruncatedTimes[] = {
    {"12,7", 12, 1270},
    {"12,45", 12, 1245},
    {"12,456", 12, 1245},
    {"-12,45", -12, -1245},
    {"0,29", 0, 29},   // 0.29 * 100 is 28.999999999999996 in binary
    {"4,35", 4, 435},  // 4.35 * 100 is 434.99999999999994 in binary
    {"0,5", 0, 50},
    {"-1,5", -1, -150},
    {"1,245E1", 12, 1245},
    {"1245e-2", 12, 1245},
    {",7", 0, 70},
    {"7,", 7, 700},
    {",", 0, 0},
    {"-0", 0, 0},
    {"0,009", 0, 0},
    {"  +12,7  ", 12, 1270},
    {"0000012,70000", 12, 1270},
    {"1E+2", 100, 10000},
    {"5E", 5, 500},
    {"5e-", 5, 500},
    {"92233720368547758,07", 92233720368547758, 9223372036854775807},
    {"-92233720368547758,07", -92233720368547758, -9223372036854775807},
    {"92233720368547758,0799999999", 92233720368547758, 9223372036854775807},
    // The largest exponent magnitude read: 499 is below 500, so a fourth
    // digit is still taken.
    {"0E4999", 0, 0},
    {"1E-4999", 0, 0},
    {"-12345E-4999", 0, 0},
};

TEST(StrToFloatTest, KeepsTheTypedDigitsExactly) {
  for (const auto& [text, whole, hundredths] : kTruncatedTimes) {
    const ExactDecimal value = StrToFloat(text, kComma);
    EXPECT_EQ(Trunc(value), whole) << '"' << text << '"';
    // The scaling comes before the cut: 0,29 becomes 29 exactly, while cutting first would leave 0
    // hundredths.
    EXPECT_EQ(Trunc(value.ScaledByPowerOfTen(2)), hundredths) << '"' << text << '"';
  }
}

struct SeparatorCase {
  std::string_view text;
  DecimalSeparator separator;
  std::int64_t hundredths;
};

constexpr SeparatorCase kSeparatedTimes[] = {
    {"12.7", kFullStop, 1270},
    {"12\u066B7", kArabic, 1270},
    {"\u066B5", kArabic, 50},
};

TEST(StrToFloatTest, ReadsTheGivenSeparatorOnly) {
  for (const auto& [text, separator, hundredths] : kSeparatedTimes) {
    EXPECT_EQ(Trunc(StrToFloat(text, separator).ScaledByPowerOfTen(2)), hundredths) << text;
  }
  EXPECT_THROW(StrToFloat("12,7", kFullStop), EConvertError);
  EXPECT_THROW(StrToFloat("12.7", kComma), EConvertError);
  EXPECT_THROW(StrToFloat("12.7", kArabic), EConvertError);
}

// The exponent limit goes by the digits read: in 1E5000 the exponent is already 500 when the last
// 0 arrives. Spaces around a number are accepted elsewhere, but a tab is not.
constexpr std::string_view kInvalidTimes[] = {
    "",
    "   ",
    "+",
    "-",
    "E5",
    "e",
    "+E1",
    "1,2,3",
    "1 000",
    "1.5",
    "12,7 x",
    "\t1",
    "1\t",
    "--1",
    "1E5E5",
    "1E+-5",
    "1E 5",
    "0x10",
    "$10",
    "inf",
    "nan",
    "1E5000",  // a digit after the exponent reached 500
    "1E0000000005000",
    "0E5000",  // refused by its digits, although the value is in range
    "-0E5000",
    "1E-5000",
    "0E99999",  // refused by its digits, although zero
    "1E4933",   // beyond the extended range
    "1,2E4932",
    "-1,2E4932",
    "1,189731495357231765022E4932",
};

TEST(StrToFloatTest, RefusesInvalidTextsQuotingThem) {
  for (const std::string_view text : kInvalidTimes) {
    try {
      StrToFloat(text, kComma);
      ADD_FAILURE() << "accepted \"" << text << '"';
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid floating point value");
    }
  }
}

TEST(StrToFloatTest, RefusesNulAndInvalidUtf8QuotingThemByteForByte) {
  // Without the explicit length, the first string would end before its NUL and be the valid number
  // 1. The last one holds a whole U+066B and then a stray continuation byte.
  const std::string texts[] = {std::string("1\0", 2), std::string("1\xD9", 2),
                               std::string("12\xD9\xAB\xAB", 5)};
  for (const std::string& text : texts) {
    try {
      StrToFloat(text, kArabic);
      ADD_FAILURE() << "accepted " << text;
    } catch (const EConvertError& error) {
      // Message() rather than what(), whose C string would end at the NUL inside the quoted text.
      EXPECT_EQ(error.Message(), "'" + text + "' is not a valid floating point value");
    }
  }
}

// The exact edge of the extended range: (2^64 - 1) × 2^16320 is the last value
// read, whatever the host's long double. Where long double is IEEE quad
// (arm64, s390x) its largest value is above this one.
TEST(StrToFloatTest, DecidesTheExtendedRangeOnTheExactValue) {
  const std::string largest(test_data::kLargestExtendedDigits);
  ASSERT_EQ(largest.size(), 4933u);
  const ExactDecimal value = StrToFloat(largest, kComma);
  // A value is 0.Digits × 10^PointPosition, so a whole number of 4933 digits has its point at
  // 4933.
  EXPECT_EQ(value.PointPosition(), 4933);
  // 2^64 - 1 is divisible by 5 and 2^16320 is even, so the number ends in 0; Digits() leaves
  // trailing zeros out.
  EXPECT_EQ(value.Digits(), largest.substr(0, largest.find_last_not_of('0') + 1));
  EXPECT_NO_THROW(StrToFloat("-" + largest, kComma));
  EXPECT_NO_THROW(StrToFloat(largest + ",0", kComma));
  // The exponent moves the point right by 4933 places, behind the last digit, which gives the same
  // value again.
  EXPECT_NO_THROW(StrToFloat("0," + largest + "E4933", kComma));
  EXPECT_NO_THROW(StrToFloat("1,18973149535723176502E4932", kComma));
  EXPECT_NO_THROW(StrToFloat("1E4932", kComma));
  EXPECT_NO_THROW(StrToFloat("1E500", kComma));

  std::string lastDigitRaised = largest;
  // The last digit is 0, so it becomes 1 without a carry: the next whole number after the largest.
  lastDigitRaised.back() = static_cast<char>(lastDigitRaised.back() + 1);
  const std::string beyond[] = {
      lastDigitRaised,
      "-" + lastDigitRaised,
      largest + ",0000000001",
      largest + "E1",
      "1,18973149535723176503E4932",
      "-1,18973149535723176503E4932",
      // The largest IEEE quad value, accepted where long double is quad.
      "1,18973149535723176508575932662800702E4932",
  };
  for (const std::string& text : beyond) {
    EXPECT_THROW(StrToFloat(text, kComma), EConvertError) << text.substr(0, 40);
  }
}

TEST(StrToFloatTest, ReadsMaximalTextsExactly) {
  // 32,767 characters: the longest text an edit box takes.
  const std::string longMantissa = "12," + std::string(32764, '9');
  // Rounding at any step would turn 12,999… into 13 and give 1300.
  EXPECT_EQ(Trunc(StrToFloat(longMantissa, kComma).ScaledByPowerOfTen(2)), 1299);

  const std::string shiftedByExponent = "0," + std::string(32758, '0') + "1245E4999";
  const ExactDecimal shifted = StrToFloat(shiftedByExponent, kComma);
  EXPECT_EQ(shifted.Digits(), "1245");
  // The 32758 zeros put the point that far before the 1, and the exponent moves it back by 4999,
  // to -27759. The zeros themselves are not kept as digits.
  EXPECT_EQ(shifted.PointPosition(), 4999 - 32758);

  const std::string spaces = std::string(16380, ' ') + "12,7" + std::string(16383, ' ');
  EXPECT_EQ(Trunc(StrToFloat(spaces, kComma).ScaledByPowerOfTen(2)), 1270);
}

// Only the upper end of the magnitude is checked: 1E-400 passes, although a double would round it
// to zero.
constexpr std::string_view kWithinDouble[] = {
    "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558"
    "632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245"
    "490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168"
    "738177180919299881250404026184124858368",  // the largest double itself
    "-1,7976931348623157E308",
    "1E-400",
    "-0",
};

TEST(RequireDoubleRangeTest, AcceptsUpToTheLargestDouble) {
  for (const std::string_view text : kWithinDouble) {
    EXPECT_NO_THROW(RequireDoubleRange(StrToFloat(text, kComma))) << text;
  }
}

// The last text would round back to the largest double if it were converted first; only its exact
// digits show that it lies beyond.
constexpr std::string_view kBeyondDouble[] = {
    "1,8E308", "-1E309", "1E4932",
    "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558"
    "632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245"
    "490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168"
    "738177180919299881250404026184124858368,5",  // the largest double plus a half
};

TEST(RequireDoubleRangeTest, OverflowsBeyondTheLargestDouble) {
  for (const std::string_view text : kBeyondDouble) {
    try {
      // A refusal by StrToFloat would be an EConvertError, which the handler below does not catch,
      // so the overflow has to come from the range check.
      RequireDoubleRange(StrToFloat(text, kComma));
      ADD_FAILURE() << "no overflow for " << text;
    } catch (const EOverflow& error) {
      EXPECT_STREQ(error.what(), "Floating point overflow");
    }
  }
}

constexpr std::string_view kTruncBeyondRange[] = {
    "9223372036854775808",
    "-9223372036854775808",  // the range is symmetric
    "1E19",
    "92233720368547758,08E2",
};

TEST(TruncTest, FailsFromTwoToTheSixtyThree) {
  // The fraction is dropped before the range is decided, so a value 0.99 above 2^63 - 1 still
  // fits.
  EXPECT_EQ(Trunc(StrToFloat("9223372036854775807,99", kComma)), INT64_MAX);
  EXPECT_EQ(Trunc(StrToFloat("-9223372036854775807,99", kComma)), -INT64_MAX);
  for (const std::string_view text : kTruncBeyondRange) {
    try {
      Trunc(StrToFloat(text, kComma));
      ADD_FAILURE() << "truncated " << text;
    } catch (const EInvalidOp& error) {
      EXPECT_STREQ(error.what(), "Invalid floating point operation");
    }
  }
}

}  // namespace
}  // namespace runtime
