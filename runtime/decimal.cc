#include "runtime/decimal.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

#include "runtime/errors.h"

namespace runtime {
namespace {

// The decimal digits of mantissa × 2^exponent, exactly. The number is held in
// base 10^9 limbs, least significant first, and doubled up to 32 times per
// pass: a limb times 2^32 plus a carry stays below 2^63.
std::string DigitsOfScaledInteger(std::uint64_t mantissa, int exponent) {
  constexpr std::uint64_t kBase = 1'000'000'000;
  std::vector<std::uint64_t> limbs;
  for (; mantissa != 0; mantissa /= kBase) limbs.push_back(mantissa % kBase);
  while (exponent > 0) {
    const int shift = std::min(exponent, 32);
    exponent -= shift;
    std::uint64_t carry = 0;
    for (std::uint64_t& limb : limbs) {
      const std::uint64_t product = (limb << shift) + carry;
      limb = product % kBase;
      carry = product / kBase;
    }
    for (; carry != 0; carry /= kBase) limbs.push_back(carry % kBase);
  }

  std::string digits;
  digits.reserve(limbs.size() * 9);
  for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
    char text[9];
    const auto written = std::to_chars(std::begin(text), std::end(text), *limb);
    const auto length = static_cast<std::size_t>(written.ptr - text);
    // Every limb but the most significant has all nine places.
    if (limb != limbs.rbegin()) digits.append(9 - length, '0');
    digits.append(text, length);
  }
  return digits;
}

// The range checks compare exact values, so they need the exact decimal
// expansions of these bounds. Each is worked out from its binary form, so
// nothing depends on the host's long double (x87 extended, IEEE quad or plain
// double, depending on the machine) or on how the host prints it.

// The largest 80-bit extended value, (2^64 - 1) × 2^16320, all 4933 digits.
const ExactDecimal& LargestExtended() {
  static const ExactDecimal value =
      ExactDecimal::FromDigits(false, DigitsOfScaledInteger(~std::uint64_t{0}, 16320), {}, 0);
  return value;
}

// The largest double, (2^53 - 1) × 2^971, all 309 digits.
static_assert(std::numeric_limits<double>::is_iec559, "a double is IEEE-754 binary64");
const ExactDecimal& LargestDouble() {
  static const ExactDecimal value = ExactDecimal::FromDigits(
      false, DigitsOfScaledInteger((std::uint64_t{1} << 53) - 1, 971), {}, 0);
  return value;
}

const ExactDecimal& TwoToThe63() {
  static const ExactDecimal value = ExactDecimal::FromDigits(false, "9223372036854775808", {}, 0);
  return value;
}

[[noreturn]] void ThrowNotAFloat(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 40);
  message.append("'").append(text).append("' is not a valid floating point value");
  throw EConvertError(std::move(message));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TakeDigits(std::string_view text, std::size_t& position) {
  const std::size_t begin = position;
  while (position < text.size() && IsDigit(text[position])) ++position;
  return text.substr(begin, position - begin);
}

}  // namespace

ExactDecimal ExactDecimal::FromDigits(bool negative, std::string_view integerDigits,
                                      std::string_view fractionDigits, std::int64_t exponent) {
  ExactDecimal result;
  result.negative_ = negative;

  // Leading zeros of the whole mantissa move the point; trailing ones do not.
  std::size_t leadingZeros = integerDigits.find_first_not_of('0');
  std::string_view integerPart = integerDigits;
  std::string_view fractionPart = fractionDigits;
  if (leadingZeros == std::string_view::npos) {
    leadingZeros = integerDigits.size();
    const std::size_t fractionZeros =
        std::min(fractionDigits.find_first_not_of('0'), fractionDigits.size());
    leadingZeros += fractionZeros;
    integerPart = {};
    fractionPart = fractionDigits.substr(fractionZeros);
  } else {
    integerPart = integerDigits.substr(leadingZeros);
  }

  result.digits_.reserve(integerPart.size() + fractionPart.size());
  result.digits_.append(integerPart).append(fractionPart);
  const std::size_t last = result.digits_.find_last_not_of('0');
  result.digits_.resize(last == std::string::npos ? 0 : last + 1);

  if (result.digits_.empty()) {
    result.pointPosition_ = 0;
  } else {
    result.pointPosition_ = static_cast<std::int64_t>(integerDigits.size()) -
                            static_cast<std::int64_t>(leadingZeros) + exponent;
  }
  return result;
}

ExactDecimal ExactDecimal::ScaledByPowerOfTen(std::int64_t power) const {
  ExactDecimal result = *this;
  if (!result.IsZero()) result.pointPosition_ += power;
  return result;
}

int CompareMagnitude(const ExactDecimal& a, const ExactDecimal& b) noexcept {
  if (a.IsZero() || b.IsZero()) return (a.IsZero() ? 0 : 1) - (b.IsZero() ? 0 : 1);
  if (a.pointPosition_ != b.pointPosition_) return a.pointPosition_ < b.pointPosition_ ? -1 : 1;
  // Both digit strings start with a non-zero digit and end with one, so the
  // lexicographic order is the numeric order (a prefix is the smaller).
  const int order = a.digits_.compare(b.digits_);
  return (order > 0) - (order < 0);
}

ExactDecimal StrToFloat(std::string_view text, DecimalSeparator separator) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) ThrowNotAFloat(text);
  const std::size_t end = text.find_last_not_of(' ') + 1;
  const std::string_view number = text.substr(begin, end - begin);

  std::size_t i = 0;
  bool negative = false;
  if (number[i] == '+' || number[i] == '-') {
    negative = number[i] == '-';
    ++i;
  }

  // Digits are tried before the separator, so a separator that is itself a
  // digit never matches.
  const std::string_view integerDigits = TakeDigits(number, i);
  std::string_view fractionDigits;
  bool hasSeparator = false;
  if (number.substr(i).starts_with(separator.Utf8())) {
    hasSeparator = true;
    i += separator.Utf8().size();
    fractionDigits = TakeDigits(number, i);
  }
  if (integerDigits.empty() && !hasSeparator) ThrowNotAFloat(text);

  std::int64_t exponent = 0;
  if (i < number.size() && (number[i] == 'E' || number[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) {
      negativeExponent = number[i] == '-';
      ++i;
    }
    for (; i < number.size() && IsDigit(number[i]); ++i) {
      if (exponent >= 500) ThrowNotAFloat(text);
      exponent = exponent * 10 + (number[i] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != number.size()) ThrowNotAFloat(text);

  ExactDecimal value = ExactDecimal::FromDigits(negative, integerDigits, fractionDigits, exponent);
  if (CompareMagnitude(value, LargestExtended()) > 0) ThrowNotAFloat(text);
  return value;
}

void RequireDoubleRange(const ExactDecimal& value) {
  if (CompareMagnitude(value, LargestDouble()) > 0) throw EOverflow();
}

std::int64_t Trunc(const ExactDecimal& value) {
  if (CompareMagnitude(value, TwoToThe63()) >= 0) throw EInvalidOp();
  if (value.PointPosition() <= 0) return 0;

  // At most 19 places before the point, each a kept digit or a zero.
  std::uint64_t magnitude = 0;
  const std::string& digits = value.Digits();
  for (std::int64_t place = 0; place < value.PointPosition(); ++place) {
    const auto index = static_cast<std::size_t>(place);
    magnitude = magnitude * 10 +
                (index < digits.size() ? static_cast<std::uint64_t>(digits[index] - '0') : 0);
  }
  const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
  return value.IsNegative() ? -signedMagnitude : signedMagnitude;
}

}  // namespace runtime
