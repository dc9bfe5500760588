#include "runtime/expansion.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {
namespace {

// 10^0 to 10^19, the powers of ten below 2^64.
constexpr std::uint64_t kPowersOfTen[] = {1,
                                          10,
                                          100,
                                          1000,
                                          10000,
                                          100000,
                                          1000000,
                                          10000000,
                                          100000000,
                                          1000000000,
                                          10000000000,
                                          100000000000,
                                          1000000000000,
                                          10000000000000,
                                          100000000000000,
                                          1000000000000000,
                                          10000000000000000,
                                          100000000000000000,
                                          1000000000000000000,
                                          10000000000000000000u};

// The 18 digits as a number lie in [10^17, 10^18).
constexpr std::uint64_t kLowestDigits = kPowersOfTen[kExpansionDigits - 1];
constexpr std::uint64_t kBeyondDigits = kPowersOfTen[kExpansionDigits];

// The value as mantissa × 2^binaryExponent, the mantissa below 2^53.
struct BinaryValue {
  std::uint64_t mantissa;
  int binaryExponent;
};

// The bits of an IEEE 754 double: a sign, 11 bits of biased exponent, the
// 52 bits of the fraction below an implicit 1.
static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) == sizeof(std::uint64_t));

BinaryValue Decompose(double magnitude) {
  std::uint64_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>(bits >> 52) & 0x7FF;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0) return {fraction, -1074};  // subnormal
  return {fraction | (std::uint64_t{1} << 52), biased - 1075};
}

// Writes `part` (below 10^9) as nine digits, leading zeros included. Parts
// below 10^9 take 32-bit divisions, which compilers make multiplications
// of; a 64-bit one stays a division in WebAssembly.
void WriteNineDigits(std::uint32_t part, char* digits) {
  for (int i = 8; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + part % 10);
    part /= 10;
  }
}

// A 128-bit number in two 64-bit halves: standard C++ has no wider integer,
// and WebAssembly would call library routines for a compiler's own.
struct Halves {
  std::uint64_t high;
  std::uint64_t low;
};

// a × b, exactly, from four products of 32-bit halves.
Halves Multiply(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow32 = 0xFFFFFFFF;
  const std::uint64_t lowLow = (a & kLow32) * (b & kLow32);
  const std::uint64_t highLow = (a >> 32) * (b & kLow32);
  const std::uint64_t lowHigh = (a & kLow32) * (b >> 32);
  const std::uint64_t highHigh = (a >> 32) * (b >> 32);
  const std::uint64_t middle = (lowLow >> 32) + (highLow & kLow32) + (lowHigh & kLow32);
  return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
          (middle << 32) | (lowLow & kLow32)};
}

// number / 2^shift, for 0 < shift < 128, into `quotient`, with the
// remainder compared with half of 2^shift in `againstHalf` (negative, zero
// or positive); false where the quotient is 2^64 or more.
bool DivideByPowerOfTwo(Halves number, int shift, std::uint64_t& quotient, int& againstHalf) {
  Halves remainder;
  if (shift < 64) {
    if ((number.high >> shift) != 0) return false;
    quotient = (number.high << (64 - shift)) | (number.low >> shift);
    remainder = {0, number.low & ((std::uint64_t{1} << shift) - 1)};
  } else {
    quotient = number.high >> (shift - 64);
    remainder = {number.high & ((std::uint64_t{1} << (shift - 64)) - 1), number.low};
  }
  const int halfBit = shift - 1;
  const Halves half = halfBit < 64 ? Halves{0, std::uint64_t{1} << halfBit}
                                   : Halves{std::uint64_t{1} << (halfBit - 64), 0};
  if (remainder.high != half.high) {
    againstHalf = remainder.high < half.high ? -1 : 1;
  } else {
    againstHalf = remainder.low < half.low ? -1 : remainder.low > half.low ? 1 : 0;
  }
  return true;
}

// The common case, a report's speed: a value in [0.01, 2^52) scaled by
// 10^(17 - exponent), at most 10^19, is m × 10^scale / 2^-e, a product below
// 2^117 over a power of two, so a shift. The 18 digits as a number into
// `kept`, the first one's power of ten into `exponent`; false outside that
// range.
bool ExpandByShifting(BinaryValue value, std::uint64_t& kept, int& exponent) {
  if (value.binaryExponent >= 0 || value.binaryExponent <= -128) return false;
  // The power of ten from the binary logarithm, log2(m) taken as 51 plus
  // m / 2^52 (below it by less than 0.09), times log10(2): the floor of that
  // is the value's power of ten or one less. A scaled value outside
  // [10^17, 10^18) moves it. (log10 is a long routine in WebAssembly.)
  const double binaryLogarithm =
      value.binaryExponent + 51 + static_cast<double>(value.mantissa) * 0x1p-52;
  exponent = static_cast<int>(std::floor(binaryLogarithm * 0.301029995663981195));
  // From 0.01 on, whose power of ten is -2 (a scale of 19), even where the
  // estimate is one below.
  constexpr int kLowestPower = kExpansionDigits - 1 - 19;
  if (exponent < kLowestPower) exponent = kLowestPower;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int scale = kExpansionDigits - 1 - exponent;
    if (scale < 0 || scale > 19) return false;
    std::uint64_t quotient;
    int againstHalf;
    if (!DivideByPowerOfTwo(Multiply(value.mantissa, kPowersOfTen[scale]), -value.binaryExponent,
                            quotient, againstHalf)) {
      ++exponent;  // 2^64 or more, beyond any 18 digits
      continue;
    }
    if (quotient < kLowestDigits) {
      --exponent;
      continue;
    }
    if (quotient >= kBeyondDigits) {
      ++exponent;
      continue;
    }
    // No double in this range lies within half a unit of the 18th digit,
    // 5e-19 of the value, below a power of ten (the nearest lies 8.3e-17 of
    // 0.1 below it), so rounding up stays below 10^18.
    if (againstHalf > 0 || (againstHalf == 0 && quotient % 2 != 0)) ++quotient;
    kept = quotient;
    return true;
  }
  return false;
}

// Every value: m × 2^e is N × 10^min(e, 0), with the integer N = m × 2^e
// where e >= 0 and m × 5^-e otherwise, worked out in parts of nine decimal
// digits, so that its digits are there to read. Rounded to 18 digits from
// the 19th and whether any digit after it is not zero.
DecimalExpansion ExpandExactly(BinaryValue value) {
  constexpr std::uint32_t kPartBase = 1000000000;
  // Least significant first; m < 2^53 < 10^18 takes two.
  std::vector<std::uint32_t> parts = {static_cast<std::uint32_t>(value.mantissa % kPartBase),
                                      static_cast<std::uint32_t>(value.mantissa / kPartBase)};
  // A part times a factor below 2^31, plus the carry, stays below 2^64.
  const auto multiplyBy = [&parts](std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& part : parts) {
      const std::uint64_t product = std::uint64_t{part} * factor + carry;
      part = static_cast<std::uint32_t>(product % kPartBase);
      carry = product / kPartBase;
    }
    for (; carry != 0; carry /= kPartBase) {
      parts.push_back(static_cast<std::uint32_t>(carry % kPartBase));
    }
  };
  constexpr int kLargestTwos = 30;   // 2^30
  constexpr int kLargestFives = 13;  // 5^13 = 1220703125
  int twos = value.binaryExponent > 0 ? value.binaryExponent : 0;
  int fives = value.binaryExponent < 0 ? -value.binaryExponent : 0;
  for (; twos > 0; twos -= kLargestTwos) {
    multiplyBy(std::uint32_t{1} << (twos < kLargestTwos ? twos : kLargestTwos));
  }
  for (; fives > 0; fives -= kLargestFives) {
    std::uint32_t factor = 1;
    for (int i = 0; i < fives && i < kLargestFives; ++i) factor *= 5;
    multiplyBy(factor);
  }

  std::string text(parts.size() * 9, '0');
  for (std::size_t i = 0; i < parts.size(); ++i) {
    WriteNineDigits(parts[parts.size() - 1 - i], text.data() + i * 9);
  }
  const std::string_view digits =
      std::string_view(text).substr(text.find_first_not_of('0'));  // N > 0
  DecimalExpansion expansion{};
  expansion.exponent =
      static_cast<int>(digits.size()) - 1 + (value.binaryExponent < 0 ? value.binaryExponent : 0);
  const std::size_t kept = kExpansionDigits;
  for (std::size_t i = 0; i < kept; ++i) expansion.digits[i] = i < digits.size() ? digits[i] : '0';
  if (digits.size() <= kept) return expansion;

  const char next = digits[kept];
  const bool beyondHalf = digits.find_first_not_of('0', kept + 1) != std::string_view::npos;
  const bool odd = (expansion.digits[kept - 1] - '0') % 2 != 0;
  if (next < '5' || (next == '5' && !beyondHalf && !odd)) return expansion;
  std::size_t carry = kept;
  while (carry > 0 && expansion.digits[carry - 1] == '9') expansion.digits[--carry] = '0';
  if (carry == 0) {
    expansion.digits[0] = '1';  // 99…9 became 100…0
    ++expansion.exponent;
  } else {
    ++expansion.digits[carry - 1];
  }
  return expansion;
}

}  // namespace

DecimalExpansion ExpandDecimal(double magnitude) {
  if (!(magnitude > 0) || !std::isfinite(magnitude)) {
    throw std::invalid_argument("ExpandDecimal: the magnitude must be finite and above zero");
  }
  const BinaryValue value = Decompose(magnitude);
  std::uint64_t kept;
  DecimalExpansion expansion{};
  if (!ExpandByShifting(value, kept, expansion.exponent)) return ExpandExactly(value);
  // Two parts of nine digits, the upper one at least 10^8.
  WriteNineDigits(static_cast<std::uint32_t>(kept / 1000000000), expansion.digits.data());
  WriteNineDigits(static_cast<std::uint32_t>(kept % 1000000000), expansion.digits.data() + 9);
  return expansion;
}

}  // namespace runtime
