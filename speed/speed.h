// The program's one piece of logic: the average speed over a distance.
#ifndef SPEED_SPEED_SPEED_H_
#define SPEED_SPEED_SPEED_H_

#include <string>
#include <string_view>

#include "runtime/errors.h"

namespace speed {

// The errors Report throws, under the names callers know them by.
using runtime::EConvertError;
using runtime::EInvalidOp;
using runtime::EOverflow;
using runtime::Exception;
using runtime::EZeroDivide;

// Composes the three-line report for one calculation.
//
// distanceText: metres, read by runtime::StrToInt (decimal or "$"/"0x" hex,
//   leading spaces only). It is quoted in the report exactly as typed.
// timeText: minutes with the seconds in the first two decimals ("12,45" is
//   12 min 45 s with a comma separator), read by runtime::StrToFloat. Further
//   decimals are dropped; seconds are never carried into the minutes.
// decimalSeparator: the regional decimal symbol, used both to read the time
//   and to write the speed. A code point that is not a Unicode scalar value
//   stands for "." (see runtime::DecimalSeparator).
//
// Returns, in UTF-8, with a lone carriage return between lines and none at
// the end:
//   "Дистанция: <distance as typed> м\r"
//   "Время: <minutes> мин <seconds> сек \r"
//   "Скорость: <km/h, runtime::FloatToStrF precision 4, 2 decimals> км/час"
//
// Throws, from the first step that fails (nothing is composed then):
//   EConvertError "'<distance>' is not a valid integer value"
//   EConvertError "'<time>' is not a valid floating point value"
//   EOverflow     "Floating point overflow"          time beyond a double
//   EInvalidOp    "Invalid floating point operation"  |time x 100| >= 2^63,
//                                                     or 0 m in 0 s
//   EZeroDivide   "Floating point division by zero"   0 s, distance not 0
// The quoted texts are the caller's bytes unchanged, even when they are not
// valid UTF-8. Nothing is kept between calls, and no floating-point exception
// flag or trap is involved.
std::string Report(std::string_view distanceText, std::string_view timeText,
                   char32_t decimalSeparator);

}  // namespace speed

#endif  // SPEED_SPEED_SPEED_H_
