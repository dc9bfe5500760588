// The decimal digits of a floating-point value, from which fixed writing
// rounds.
#ifndef SPEED_RUNTIME_EXPANSION_H_
#define SPEED_RUNTIME_EXPANSION_H_

#include <array>

namespace runtime {

// As many significant digits as any double needs to come back from text
// (17), and one more.
inline constexpr int kExpansionDigits = 18;

// A magnitude as d1.d2…d18 × 10^exponent.
struct DecimalExpansion {
  std::array<char, kExpansionDigits> digits;  // '0' to '9'; the first is never '0'
  int exponent;
};

// The exact binary value of `magnitude` correctly rounded to 18 significant
// digits, an exact half to the even last digit: the digits and power of ten
// that std::to_chars(…, std::chars_format::scientific, 17) writes, on every
// target, whether or not its standard library converts floating point.
// Values from 0.01 to below 2^52, where a report's speed lies, take one
// product of 64-bit halves and a shift; the others an exact multiplication
// in decimal, of up to 767 digits (near the smallest normal double).
//
// Throws std::invalid_argument unless `magnitude` is finite and above zero
// (a caller's mistake: zero has no first significant digit).
DecimalExpansion ExpandDecimal(double magnitude);

}  // namespace runtime

#endif  // SPEED_RUNTIME_EXPANSION_H_
