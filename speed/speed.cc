#include "speed/speed.h"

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

  std::string report;
  report.reserve(distanceText.size() + 96);
  report.append("Дистанция: ").append(distanceText).append(" м\r");
  report.append("Время: ").append(runtime::IntToStr(split.minutes));
  report.append(" мин ").append(runtime::IntToStr(split.seconds)).append(" сек \r");
  report.append("Скорость: ")
      .append(runtime::FloatToStrF(kilometresPerHour, kSpeedPrecision, kSpeedDecimals, separator))
      .append(" км/час");
  return report;
}

}  // namespace speed
