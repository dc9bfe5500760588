/*
 * Checks StrToInt against tables of accepted decimal, accepted hexadecimal and refused texts, then
 * IntToStr against a table of its own. Refusals are checked by message as well as by type, since
 * the error must quote the input unchanged. Separate tests cover bytes that a C string would lose
 * and very long inputs.
 */
#include "runtime/integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/errors.h"

namespace runtime {
namespace {

struct IntegerCase {
  std::string_view text;
  std::int32_t expected;
};

// Zeros in front do not count towards the range limit. The magnitude 2147483648 is accepted only
// with a minus sign, so both ends of the range appear, with and without padding.
constexpr IntegerCase kDecimalTexts[] = {
    {"100", 100},
    {"0", 0},
    {"-0", 0},
    {"+7", 7},
    {"   42", 42},
    {" -100", -100},
    {"000000000000000000000000000000012", 12},
    {"000", 0},
    {"-00000000000000000000", 0},
    {"00000000002147483647", 2147483647},
    {"-0000000002147483648", INT32_MIN},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
};

// The bits are negated as unsigned: "-$FFFFFFFF" is 0 - 0xFFFFFFFF, which wraps to 1. The limit of
// eight digits counts from the first non-zero one.
constexpr IntegerCase kHexadecimalTexts[] = {
    {"$64", 100},
    {"0x64", 100},
    {"0X64", 100},
    {"x64", 100},
    {"X64", 100},
    {"$aBcD", 0xABCD},
    {"-$10", -16},
    {"+0x10", 16},
    {"$7FFFFFFF", 2147483647},
    {"$80000000", INT32_MIN},
    {"$FFFFFFFF", -1},
    {"-$FFFFFFFF", 1},
    {"-$80000000", INT32_MIN},  // negation wraps modulo 2^32
    {"$00000000000FFFFFFFF", -1},
    {"  $1", 1},
};

// A prefix counts only right after the sign, so "00x1" is read as decimal and fails at the "x".
// "000 " and "0000a" make sure that skipping zeros does not hide a bad tail.
constexpr std::string_view kInvalidTexts[] = {
    "",
    "   ",
    "-",
    "+",
    "$",
    "0x",
    "-0x",
    "100 ",
    "\t100",
    "1 0",
    "- 1",
    "+-1",
    "$ 1",
    "$-1",
    "0x0x1",
    "00x1",
    "1.0",
    "1e3",
    "abc",
    "$G",
    "2147483648",
    "00000000002147483648",
    "000 ",
    "0000a",
    "-2147483649",
    "99999999999999999999999",
    "$100000000",
    "$123456789",
    "１",  // a full-width digit is not a digit
};

TEST(StrToIntTest, ReadsDecimalTexts) {
  for (const auto& [text, expected] : kDecimalTexts) {
    EXPECT_EQ(StrToInt(text), expected) << '"' << text << '"';
  }
}

TEST(StrToIntTest, ReadsHexadecimalTextsAsThirtyTwoBits) {
  for (const auto& [text, expected] : kHexadecimalTexts) {
    EXPECT_EQ(StrToInt(text), expected) << '"' << text << '"';
  }
}

TEST(StrToIntTest, RefusesInvalidTextsQuotingThem) {
  for (const std::string_view text : kInvalidTexts) {
    try {
      StrToInt(text);
      // ADD_FAILURE lets the loop go on to the remaining texts, where FAIL would leave the test.
      ADD_FAILURE() << "accepted \"" << text << '"';
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

TEST(StrToIntTest, QuotesNulAndInvalidUtf8ByteForByte) {
  // The explicit length keeps the bytes from the NUL onwards; built from the pointer alone, the
  // string would be just "1".
  const std::string text("1\0\xff\xc3", 4);
  try {
    StrToInt(text);
    FAIL() << "accepted a NUL";
  } catch (const EConvertError& error) {
    // Message() is compared because what() yields a C string, which would end at the NUL.
    EXPECT_EQ(error.Message(), "'" + text + "' is not a valid integer value");
  }
}

// Each text has 32767 characters. The nines are refused at the tenth digit, where the magnitude
// first passes 2^31, so the accumulator cannot overflow.
TEST(StrToIntTest, ReadsLongTextsOfLeadingZerosOrSpaces) {
  EXPECT_EQ(StrToInt(std::string(32764, '0') + "100"), 100);
  EXPECT_EQ(StrToInt(std::string(32764, ' ') + "100"), 100);
  EXPECT_THROW(StrToInt(std::string(32767, '9')), EConvertError);
}

struct IntToStrCase {
  std::int64_t value;
  std::string_view expected;
};

// INT64_MIN is the longest output, 19 digits and a sign, and its magnitude does not fit in an
// int64_t.
constexpr IntToStrCase kWrittenIntegers[] = {
    {0, "0"},
    {7, "7"},
    {-45, "-45"},
    {790, "790"},
    {INT64_MAX, "9223372036854775807"},
    {INT64_MIN, "-9223372036854775808"},
};

TEST(IntToStrTest, WritesPlainDigits) {
  for (const auto& [value, expected] : kWrittenIntegers) {
    EXPECT_EQ(IntToStr(value), expected);
  }
}

}  // namespace
}  // namespace runtime
