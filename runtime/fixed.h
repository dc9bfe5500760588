// Writing a floating-point value with a fixed number of decimals.
#ifndef SPEED_RUNTIME_FIXED_H_
#define SPEED_RUNTIME_FIXED_H_

#include <string>

#include "runtime/decimal_separator.h"

namespace runtime {

// Writes `value` in fixed notation with `decimals` places after `separator`,
// keeping at most `precision` significant digits.
//
// Rounding: the magnitude's decimal expansion, correctly rounded to 18
// significant digits (ExpandDecimal, runtime/expansion.h), is cut to
// `precision` significant digits, or to `decimals` places after the point
// where that keeps fewer digits; a first dropped digit of 5 or more rounds
// the magnitude up (half away from zero). Trailing zeros of the kept digits
// are dropped.
//
// Output:
//   - a result that rounds to zero: "0", separator, `decimals` zeros, never a
//     sign ("0,00" for -0.001);
//   - a rounded magnitude below 10^precision: ["-"] integer part, separator,
//     exactly `decimals` places; places beyond the kept digits are "0"
//     (precision 4: 123.456 -> "123,50", 1234.56 -> "1235,00");
//   - otherwise the exponent form: ["-"] first digit, then separator and the
//     other kept digits if there are any, "E" and the power of ten in at least
//     two digits, without "+" (12345.6 -> "1,235E04", 9999.5 -> "1E04").
//
// Throws std::invalid_argument unless 1 <= precision <= 18 and
// 0 <= decimals <= 18 (a caller's mistake, never the user's), and EInvalidOp
// for a NaN or an infinity, which have no fixed form.
std::string FloatToStrF(double value, int precision, int decimals, DecimalSeparator separator);

}  // namespace runtime

#endif  // SPEED_RUNTIME_FIXED_H_
