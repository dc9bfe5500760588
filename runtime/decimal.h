// Decimal numbers kept exactly as typed, and their conversions.
#ifndef SPEED_RUNTIME_DECIMAL_H_
#define SPEED_RUNTIME_DECIMAL_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/decimal_separator.h"

namespace runtime {

// A decimal number held exactly: sign × 0.d1d2…dn × 10^PointPosition(), with
// d1 ≠ 0 and dn ≠ 0 (no leading or trailing zeros). Zero has no digits and
// keeps the sign it was typed with. Reading a text never rounds it, so the
// whole and hundredths parts taken from it are those of the typed number.
class ExactDecimal {
 public:
  ExactDecimal() = default;

  // The number sign × integerDigits.fractionDigits × 10^exponent, from ASCII
  // digit strings (either may be empty).
  static ExactDecimal FromDigits(bool negative, std::string_view integerDigits,
                                 std::string_view fractionDigits, std::int64_t exponent);

  bool IsNegative() const noexcept { return negative_; }
  bool IsZero() const noexcept { return digits_.empty(); }
  const std::string& Digits() const noexcept { return digits_; }
  std::int64_t PointPosition() const noexcept { return pointPosition_; }

  // This number × 10^power, exactly.
  ExactDecimal ScaledByPowerOfTen(std::int64_t power) const;

  // Orders by absolute value: negative, zero or positive as |a| <, =, > |b|.
  friend int CompareMagnitude(const ExactDecimal& a, const ExactDecimal& b) noexcept;

 private:
  bool negative_ = false;
  std::string digits_;
  std::int64_t pointPosition_ = 0;
};

// Reads a decimal number exactly as typed, with `separator` as the decimal
// symbol.
//
// Accepted syntax, after leading and trailing spaces (U+0020 only) are
// skipped:
//   [+|-] digits [separator digits] [(E|e) [+|-] digits]
// where at least one mantissa digit or the separator must be present (a lone
// separator reads as zero) and the exponent's digits may be absent ("5E" is 5).
// Exponent digits are taken one at a time until the exponent's magnitude
// reaches 500; a further digit makes the text invalid. Nothing else is
// accepted: no thousands separator, no other decimal symbol.
//
// Range: the value, taken exactly, must not exceed the largest 80-bit
// extended value, (2^64 - 1) × 2^16320 (about 1.19E4932), in magnitude, on
// every machine whatever its own long double. There is no lower bound.
//
// Failure: EConvertError "'<text>' is not a valid floating point value",
// quoting the text byte for byte. Runs in time linear in the text's length.
ExactDecimal StrToFloat(std::string_view text, DecimalSeparator separator);

// Checks that the number can be held as a double: throws EOverflow, "Floating
// point overflow", when its exact magnitude exceeds the largest double.
void RequireDoubleRange(const ExactDecimal& value);

// The integer part, truncated toward zero. Throws EInvalidOp, "Invalid
// floating point operation", when the magnitude is 2^63 or more, so the range
// is symmetric.
std::int64_t Trunc(const ExactDecimal& value);

}  // namespace runtime

#endif  // SPEED_RUNTIME_DECIMAL_H_
