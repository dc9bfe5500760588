// Feeds arbitrary bytes to the calculation as the distance text, the time text
// and the decimal separator. Every outcome must be a well-formed report whose
// speed agrees with its own distance and time, or one of the runtime's errors
// with its exact message; anything else aborts.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/decimal_separator.h"
#include "runtime/integer.h"
#include "speed/speed.h"

namespace {

void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "speed_fuzz: %s\n", what);
    std::abort();
  }
}

// Takes `expected` off the front of `text`.
bool Consume(std::string_view& text, std::string_view expected) {
  if (!text.starts_with(expected)) return false;
  text.remove_prefix(expected.size());
  return true;
}

// Takes a plain decimal integer ("0", or an optional "-" and no leading zero).
std::int64_t ConsumeInteger(std::string_view& text) {
  const bool negative = Consume(text, "-");
  const std::size_t length = std::min(text.find_first_not_of("0123456789"), text.size());
  Require(length > 0 && length <= 19, "integer without digits or too long");
  Require(length == 1 || text[0] != '0', "integer with a leading zero");
  Require(!(negative && text[0] == '0'), "negative zero");
  std::int64_t value = 0;
  for (std::size_t i = 0; i < length; ++i) value = value * 10 + (text[i] - '0');
  text.remove_prefix(length);
  return negative ? -value : value;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The speed text read back as a number, in each shape it fits: "0,00", the
// fixed form with exactly two decimals, or the exponent form. A separator
// such as "E" or a digit can make one text fit both shapes.
std::vector<double> ReadSpeed(std::string_view text, std::string_view separator) {
  std::vector<double> readings;
  const bool negative = Consume(text, "-");
  const std::string sign = negative ? "-" : "";

  // Fixed: digits, separator, two digits.
  if (text.size() >= separator.size() + 3) {
    const std::string_view decimals = text.substr(text.size() - 2);
    const std::string_view whole = text.substr(0, text.size() - 2 - separator.size());
    if (AllDigits(decimals) && AllDigits(whole) && (whole.size() == 1 || whole[0] != '0') &&
        text.substr(whole.size(), separator.size()) == separator) {
      Require(!(negative && whole == "0" && decimals == "00"), "negative zero speed");
      readings.push_back(
          std::strtod((sign + std::string(whole) + "." + std::string(decimals)).c_str(), nullptr));
    }
  }

  // Exponent: a non-zero digit, optionally the separator and more digits, "E"
  // and at least two digits.
  if (!text.empty() && text[0] >= '1' && text[0] <= '9') {
    std::string_view rest = text.substr(1);
    std::string mantissa(1, text[0]);
    if (!(rest.starts_with('E') && AllDigits(rest.substr(1))) && Consume(rest, separator)) {
      const std::size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
      mantissa += "." + std::string(rest.substr(0, digits));
      rest.remove_prefix(digits);
    }
    if (Consume(rest, "E") && AllDigits(rest) && rest.size() >= 2) {
      readings.push_back(std::strtod((sign + mantissa + "e" + std::string(rest)).c_str(), nullptr));
    }
  }
  Require(!readings.empty(), "speed of no known shape");
  return readings;
}

void CheckReport(const std::string& report, const std::string& distanceText,
                 runtime::DecimalSeparator separator) {
  std::string_view rest = report;
  Require(
      Consume(rest, "Дистанция: ") && Consume(rest, distanceText) && Consume(rest, " м\rВремя: "),
      "first line");
  const std::int64_t minutes = ConsumeInteger(rest);
  Require(Consume(rest, " мин "), "minutes");
  const std::int64_t seconds = ConsumeInteger(rest);
  Require(Consume(rest, " сек \rСкорость: "), "seconds");
  Require(rest.ends_with(" км/час"), "speed unit");
  rest.remove_suffix(std::string_view(" км/час").size());

  Require(seconds > -100 && seconds < 100, "seconds beyond two decimals");
  Require(minutes == 0 || seconds == 0 || (minutes < 0) == (seconds < 0), "signs disagree");
  const std::int64_t totalSeconds = minutes * 60 + seconds;
  Require(totalSeconds != 0, "a report for zero seconds");

  const double expected =
      (runtime::StrToInt(distanceText) / 1000.0) / (static_cast<double>(totalSeconds) / 3600.0);
  // Four significant digits or two decimals, whichever is coarser.
  const double tolerance = std::fmax(0.005, 5e-4 * std::fabs(expected)) * (1 + 1e-9);
  bool agrees = false;
  for (const double written : ReadSpeed(rest, separator.Utf8())) {
    agrees = agrees || std::fabs(written - expected) <= tolerance;
  }
  Require(agrees, "speed disagrees with distance and time");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  char32_t separatorCode = U',';
  switch (input.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      separatorCode = U',';
      break;
    case 1:
      separatorCode = U'.';
      break;
    case 2:
      separatorCode = U'\u066B';
      break;
    default:
      separatorCode = input.ConsumeIntegral<std::uint32_t>();
      break;
  }
  const std::string distance = input.ConsumeRandomLengthString(40000);
  const std::string time = input.ConsumeRemainingBytesAsString();

  try {
    const std::string report = speed::Report(distance, time, separatorCode);
    CheckReport(report, distance, runtime::DecimalSeparator(separatorCode));
  } catch (const speed::EConvertError& error) {
    const std::string& message = error.Message();  // what() would stop at a NUL
    Require(message == "'" + distance + "' is not a valid integer value" ||
                message == "'" + time + "' is not a valid floating point value",
            "conversion message");
  } catch (const speed::EOverflow& error) {
    Require(std::string_view(error.what()) == "Floating point overflow", "overflow message");
  } catch (const speed::EZeroDivide& error) {
    Require(std::string_view(error.what()) == "Floating point division by zero",
            "zero-divide message");
  } catch (const speed::EInvalidOp& error) {
    Require(std::string_view(error.what()) == "Invalid floating point operation",
            "invalid-op message");
  }
  // Any other exception escapes and libFuzzer reports it.
  return 0;
}
