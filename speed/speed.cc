#include "speed/speed.h"

#include <algorithm>
#include <cstdint>

#include "runtime/decimal.h"
#include "runtime/decimal_separator.h"
#include "runtime/fixed.h"
#include "runtime/integer.h"

namespace speed {
namespace {

// The speed is written with four significant digits and two decimals.
constexpr int kSpeedPrecision = 4;
constexpr int kSpeedDecimals = 2;

struct Time {
  std::int64_t minutes;
  std::int64_t seconds;
};

// Minutes are the whole part of the typed number, seconds its first two
// decimals, both taken from the exact decimal: 12,7 is 12 min 70 s, never
// 12 min 69 s. Seconds are not carried into minutes. 64-bit counts keep every
// time below the 2^63 bound meaningful. Both come from the one truncation of
// time x 100, which is exact and refuses a magnitude of 2^63 or more; its
// quotient and remainder by 100 truncate toward zero and keep the time's sign.
Time SplitTime(const runtime::ExactDecimal& time) {
  const std::int64_t hundredths = runtime::Trunc(time.ScaledByPowerOfTen(2));
  return {hundredths / 100, hundredths % 100};
}

// Kilometres per hour, in the order (metres / 1000) / (seconds / 3600). A
// zero time is refused before dividing: the division must neither trap nor
// produce an infinity or a NaN.
double KilometresPerHour(std::int32_t metres, std::int64_t totalSeconds) {
  if (totalSeconds == 0) {
    if (metres == 0) throw runtime::EInvalidOp();
    throw runtime::EZeroDivide();
  }
  return (metres / 1000.0) / (static_cast<double>(totalSeconds) / 3600.0);
}

// The texts one after another, copied into a string of their total length:
// each copy of a literal is of a length known here.
template <class... Texts>
std::string Concatenated(const Texts&... texts) {
  std::string result((std::string_view(texts).size() + ...), '\0');
  char* end = result.data();
  ((end = std::copy_n(std::string_view(texts).data(), std::string_view(texts).size(), end)), ...);
  return result;
}

}  // namespace

std::string Report(std::string_view distanceText, std::string_view timeText,
                   char32_t decimalSeparator) {
  const runtime::DecimalSeparator separator(decimalSeparator);

  const std::int32_t metres = runtime::StrToInt(distanceText);
  const runtime::ExactDecimal time = runtime::StrToFloat(timeText, separator);
  runtime::RequireDoubleRange(time);
  const Time split = SplitTime(time);
  const std::int64_t totalSeconds = split.seconds + split.minutes * 60;
  const double kilometresPerHour = KilometresPerHour(metres, totalSeconds);

  const std::string minutes = runtime::IntToStr(split.minutes);
  const std::string seconds = runtime::IntToStr(split.seconds);
  const std::string speed =
      runtime::FloatToStrF(kilometresPerHour, kSpeedPrecision, kSpeedDecimals, separator);
  return Concatenated("Дистанция: ", distanceText, " м\r", "Время: ", minutes, " мин ", seconds,
                      " сек \r", "Скорость: ", speed, " км/час");
}

}  // namespace speed
