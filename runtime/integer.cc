#include "runtime/integer.h"

#include <charconv>
#include <limits>

#include "runtime/errors.h"

namespace runtime {
namespace {

[[noreturn]] void ThrowNotAnInteger(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 32);
  message.append("'").append(text).append("' is not a valid integer value");
  throw EConvertError(std::move(message));
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Returns how many characters of the hexadecimal prefix start `rest`, or 0.
std::size_t HexPrefixLength(std::string_view rest) {
  if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) return 1;
  if (rest.starts_with("0x") || rest.starts_with("0X")) return 2;
  return 0;
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) ThrowNotAnInteger(text);

  bool negative = false;
  if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
  }

  const std::size_t prefix = HexPrefixLength(text.substr(i));
  const std::string_view digits = text.substr(i + prefix);
  if (digits.empty()) ThrowNotAnInteger(text);

  if (prefix != 0) {
    std::uint32_t value = 0;
    int significantDigits = 0;
    for (const char c : digits) {
      const int digit = HexDigitValue(c);
      if (digit < 0) ThrowNotAnInteger(text);
      if (value != 0 || digit != 0) ++significantDigits;
      if (significantDigits > 8) ThrowNotAnInteger(text);
      value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    // Two's complement: the bits are the value, the "-" negates modulo 2^32.
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);
  }

  // Leading zeros add nothing: only what follows them is read as the
  // magnitude, which is capped just past the 32-bit range so that any number
  // of digits is read in one pass without overflow.
  const std::size_t firstSignificant = digits.find_first_not_of('0');
  if (firstSignificant == std::string_view::npos) return 0;
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 31;
  std::uint64_t magnitude = 0;
  for (const char c : digits.substr(firstSignificant)) {
    if (c < '0' || c > '9') ThrowNotAnInteger(text);
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    if (magnitude > kLimit) ThrowNotAnInteger(text);
  }
  if (!negative && magnitude == kLimit) ThrowNotAnInteger(text);
  const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude);
}

std::string IntToStr(std::int64_t value) {
  char buffer[std::numeric_limits<std::int64_t>::digits10 + 3];
  const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
  return std::string(buffer, result.ptr);
}

}  // namespace runtime
