#include "speed/speed.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <string_view>
#include <typeinfo>

#include "runtime/largest_extended_test.h"

namespace speed {
namespace {

struct ReportCase {
  std::string_view distance;
  std::string_view time;
  char32_t separator;
  std::string_view expected;
};

const ReportCase kReports[] = {
    // The window's starting texts: 790 s, a little under 0,456 km/h.
    {"100", "12,7", U',', "Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0,46 км/час"},
    {"100", "12.7", U'.', "Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0.46 км/час"},
    {"100", "12\u066B7", U'\u066B',
     "Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0\u066B46 км/час"},
    {"100", "12,45", U',', "Дистанция: 100 м\rВремя: 12 мин 45 сек \rСкорость: 0,47 км/час"},
    {"100", "12,456", U',', "Дистанция: 100 м\rВремя: 12 мин 45 сек \rСкорость: 0,47 км/час"},
    {"100", "12,75", U',', "Дистанция: 100 м\rВремя: 12 мин 75 сек \rСкорость: 0,45 км/час"},
    {"100", "1,245E1", U',', "Дистанция: 100 м\rВремя: 12 мин 45 сек \rСкорость: 0,47 км/час"},
    {"100", "0,29", U',', "Дистанция: 100 м\rВремя: 0 мин 29 сек \rСкорость: 12,41 км/час"},
    {"100", "0,5", U',', "Дистанция: 100 м\rВремя: 0 мин 50 сек \rСкорость: 7,20 км/час"},
    {"0", "1", U',', "Дистанция: 0 м\rВремя: 1 мин 0 сек \rСкорость: 0,00 км/час"},
    {"0", "-1", U',', "Дистанция: 0 м\rВремя: -1 мин 0 сек \rСкорость: 0,00 км/час"},
    {"-100", "1", U',', "Дистанция: -100 м\rВремя: 1 мин 0 сек \rСкорость: -6,00 км/час"},
    {"100", "-1,5", U',', "Дистанция: 100 м\rВремя: -1 мин -50 сек \rСкорость: -3,27 км/час"},
    {"$64", "12,7", U',', "Дистанция: $64 м\rВремя: 12 мин 70 сек \rСкорость: 0,46 км/час"},
    {"0x64", "12,7", U',', "Дистанция: 0x64 м\rВремя: 12 мин 70 сек \rСкорость: 0,46 км/час"},
    {" 100", "12,7", U',', "Дистанция:  100 м\rВремя: 12 мин 70 сек \rСкорость: 0,46 км/час"},
    {"-2147483648", "1", U',',
     "Дистанция: -2147483648 м\rВремя: 1 мин 0 сек \rСкорость: -1,288E08 км/час"},
    {"100000", "0,01", U',', "Дистанция: 100000 м\rВремя: 0 мин 1 сек \rСкорость: 3,6E05 км/час"},
    // 9999,5 km/h exactly takes the exponent form; 9999,49 does not.
    {"99995", "0,36", U',', "Дистанция: 99995 м\rВремя: 0 мин 36 сек \rСкорость: 1E04 км/час"},
    {"999949", "6", U',', "Дистанция: 999949 м\rВремя: 6 мин 0 сек \rСкорость: 9999,00 км/час"},
    // Minutes and seconds beyond 32 bits stay exact up to the 2^63 bound.
    {"2147483647", "92233720368547758,07", U',',
     "Дистанция: 2147483647 м\rВремя: 92233720368547758 мин 7 сек \rСкорость: 0,00 км/час"},
    {"100", "-92233720368547758,07", U',',
     "Дистанция: 100 м\rВремя: -92233720368547758 мин -7 сек \rСкорость: 0,00 км/час"},
};

TEST(ReportTest, ComposesTheThreeLines) {
  for (const auto& [distance, time, separator, expected] : kReports) {
    EXPECT_EQ(Report(distance, time, separator), expected) << distance << " / " << time;
  }
}

struct ErrorCase {
  std::string_view distance;
  std::string_view time;
  char32_t separator;
  const std::type_info& error;
  std::string_view message;
};

const ErrorCase kErrors[] = {
    {"abc", "12,7", U',', typeid(EConvertError), "'abc' is not a valid integer value"},
    {"", "12,7", U',', typeid(EConvertError), "'' is not a valid integer value"},
    {"100 ", "12,7", U',', typeid(EConvertError), "'100 ' is not a valid integer value"},
    {"2147483648", "12,7", U',', typeid(EConvertError),
     "'2147483648' is not a valid integer value"},
    {"<b>1</b>", "1", U',', typeid(EConvertError), "'<b>1</b>' is not a valid integer value"},
    // The distance is read first, so its error wins.
    {"abc", "xyz", U',', typeid(EConvertError), "'abc' is not a valid integer value"},
    {"100", "12,7", U'.', typeid(EConvertError), "'12,7' is not a valid floating point value"},
    {"100", "12.7", U',', typeid(EConvertError), "'12.7' is not a valid floating point value"},
    {"100", "", U',', typeid(EConvertError), "'' is not a valid floating point value"},
    {"100", "1E4933", U',', typeid(EConvertError), "'1E4933' is not a valid floating point value"},
    {"100", "1,18973149535723176503E4932", U',', typeid(EConvertError),
     "'1,18973149535723176503E4932' is not a valid floating point value"},
    // The exponent's fourth digit is refused once its first three reach 500,
    // even where the value would be in range.
    {"100", "0E5000", U',', typeid(EConvertError), "'0E5000' is not a valid floating point value"},
    {"100", "1E-5000", U',', typeid(EConvertError),
     "'1E-5000' is not a valid floating point value"},
    {"100", "1,18973149535723176502E4932", U',', typeid(EOverflow), "Floating point overflow"},
    {"100", "1E309", U',', typeid(EOverflow), "Floating point overflow"},
    {"100", "1E400", U',', typeid(EOverflow), "Floating point overflow"},
    {"100", "-1,8E308", U',', typeid(EOverflow), "Floating point overflow"},
    {"100", "92233720368547758,08", U',', typeid(EInvalidOp), "Invalid floating point operation"},
    {"100", "1E17", U',', typeid(EInvalidOp), "Invalid floating point operation"},
    {"100", "-1E17", U',', typeid(EInvalidOp), "Invalid floating point operation"},
    {"100", "1E308", U',', typeid(EInvalidOp), "Invalid floating point operation"},
    // Anything below 0,01 in magnitude is 0 seconds.
    {"100", "0", U',', typeid(EZeroDivide), "Floating point division by zero"},
    {"100", "0,00", U',', typeid(EZeroDivide), "Floating point division by zero"},
    {"100", "0,009", U',', typeid(EZeroDivide), "Floating point division by zero"},
    {"100", ",", U',', typeid(EZeroDivide), "Floating point division by zero"},
    {"-1", "-0", U',', typeid(EZeroDivide), "Floating point division by zero"},
    {"100", "1E-4999", U',', typeid(EZeroDivide), "Floating point division by zero"},
    {"100", "0E4999", U',', typeid(EZeroDivide), "Floating point division by zero"},
    {"0", "0", U',', typeid(EInvalidOp), "Invalid floating point operation"},
    {"0", "-0,009", U',', typeid(EInvalidOp), "Invalid floating point operation"},
};

void ExpectError(const ErrorCase& failing) {
  const auto& [distance, time, separator, error, message] = failing;
  // Long texts are named by their first characters only.
  const std::string_view shownTime = time.substr(0, 40);
  try {
    const std::string report = Report(distance, time, separator);
    ADD_FAILURE() << distance << " / " << shownTime << " gave " << report;
  } catch (const Exception& raised) {
    EXPECT_EQ(typeid(raised), error) << distance << " / " << shownTime;
    EXPECT_EQ(raised.what(), message) << distance << " / " << shownTime;
  }
}

TEST(ReportTest, FailsWithTheFirstStepsError) {
  for (const ErrorCase& failing : kErrors) ExpectError(failing);
}

// The largest 80-bit extended value is read, and is then beyond a double; the
// next value up is not read at all. Machines whose long double is wider
// (arm64, s390x) must draw the same line.
TEST(ReportTest, ReadsTimesUpToTheEdgeOfTheExtendedRange) {
  const std::string largest(runtime::test_data::kLargestExtendedDigits);
  const std::string negative = "-" + largest;
  std::string raised = largest;
  raised.back() = static_cast<char>(raised.back() + 1);
  const std::string raisedMessage = "'" + raised + "' is not a valid floating point value";
  const std::string spaced = "  " + largest + ",000E0  ";
  const ErrorCase edge[] = {
      {"100", largest, U',', typeid(EOverflow), "Floating point overflow"},
      {"100", negative, U',', typeid(EOverflow), "Floating point overflow"},
      {"100", spaced, U',', typeid(EOverflow), "Floating point overflow"},
      {"100", raised, U',', typeid(EConvertError), raisedMessage},
  };
  for (const ErrorCase& failing : edge) ExpectError(failing);
}

TEST(ReportTest, RunsNormallyAfterEachKindOfError) {
  for (const auto& failing : kErrors) {
    EXPECT_THROW(Report(failing.distance, failing.time, failing.separator), Exception);
    EXPECT_EQ(Report("100", "12,7", U','),
              "Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0,46 км/час");
  }
}

TEST(ReportTest, QuotesMaximalTextsWhole) {
  const std::string distance = std::string(32764, '0') + "100";
  const std::string report = Report(distance, "12,7", U',');
  EXPECT_EQ(report, "Дистанция: " + distance + " м\rВремя: 12 мин 70 сек \rСкорость: 0,46 км/час");

  const std::string time = "12,7" + std::string(32763, '3');
  EXPECT_EQ(Report("100", time, U','),
            "Дистанция: 100 м\rВремя: 12 мин 73 сек \rСкорость: 0,45 км/час");
}

// The application's toolkit switches the C library to the user's locale; the
// calculation must read and write the same whatever that locale is.
// German writes a decimal comma; Windows' C runtime names its locales by
// language, country and code page rather than as POSIX does.
#ifdef _WIN32
constexpr char kCommaLocale[] = "German_Germany.1252";
#else
constexpr char kCommaLocale[] = "de_DE.UTF-8";
#endif

TEST(ReportTest, IgnoresTheCLibraryLocale) {
  // A C library may accept the name and still write a full stop: WebAssembly's
  // (musl) has no regional data at all, so there is nothing to ignore.
  if (std::setlocale(LC_ALL, kCommaLocale) == nullptr ||
      std::string_view(std::localeconv()->decimal_point) != ",") {
    std::setlocale(LC_ALL, "C");
    GTEST_SKIP() << kCommaLocale
                 << " with a decimal comma is not available (scripts/bootstrap generates it)";
  }
  const std::string withComma = Report("100", "12,7", U',');
  const std::string withFullStop = Report("100", "12.7", U'.');
  const std::string overflow = [] {
    try {
      return Report("100", "1,18E4932", U',');
    } catch (const Exception& error) {
      return std::string(error.what());
    }
  }();
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(withComma, "Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0,46 км/час");
  EXPECT_EQ(withFullStop, "Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0.46 км/час");
  EXPECT_EQ(overflow, "Floating point overflow");
}

}  // namespace
}  // namespace speed
