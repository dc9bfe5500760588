// Reading and writing whole numbers.
#ifndef SPEED_RUNTIME_INTEGER_H_
#define SPEED_RUNTIME_INTEGER_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

// Reads a signed 32-bit integer.
//
// Accepted syntax, in order:
//   - any number of leading spaces (U+0020 only; a tab is not skipped);
//   - an optional "+" or "-";
//   - either decimal digits, or a hexadecimal number introduced by "$", "x",
//     "X", "0x" or "0X" with the digits 0-9, A-F, a-f. The prefix may follow
//     the sign; nothing may stand between sign, prefix and digits. Leading
//     zeros are allowed in any number.
// Nothing may follow the digits, not even a space.
//
// Range: a decimal value must lie in [-2147483648, 2147483647]. A hexadecimal
// value may use all 32 bits (at most eight significant digits) and is read as
// a two's-complement 32-bit value, so "$FFFFFFFF" is -1; a "-" before the
// prefix negates that value modulo 2^32 ("-$FFFFFFFF" is 1).
//
// Failure: EConvertError "'<text>' is not a valid integer value", quoting the
// text byte for byte. Runs in time linear in the text's length.
std::int32_t StrToInt(std::string_view text);

// Writes plain decimal digits, with a leading "-" for a negative value; no
// "+" and no leading zeros. Never fails.
std::string IntToStr(std::int64_t value);

}  // namespace runtime

#endif  // SPEED_RUNTIME_INTEGER_H_
