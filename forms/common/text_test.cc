// The texts a port shows: the error box's full stop and a caption's line
// breaks.
#include "forms/common/text.h"

#include <gtest/gtest.h>

#include <string>

namespace forms {
namespace {

TEST(ErrorBoxTextTest, AddsAFullStopAfterACharacterAboveTheFullStop) {
  const struct {
    std::string message;
    std::string expected;
  } cases[] = {
      {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
      {"Floating point division by zero", "Floating point division by zero."},
      {"ends in a full stop.", "ends in a full stop."},
      {"ends in a space ", "ends in a space "},
      {"ends in a bang!", "ends in a bang!"},
      {"ends in a slash/", "ends in a slash/."},  // "/" follows "." in ASCII
      {"ends in a digit 7", "ends in a digit 7."},
      {"ends in a hyphen-", "ends in a hyphen-"},
      {"Дистанция", "Дистанция."},                   // Cyrillic, two bytes in UTF-8
      {"'\xF0\x9F\x98\x80'", "'\xF0\x9F\x98\x80'"},  // the apostrophe is below "."
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80."},     // a character beyond 16 bits
      {"", ""},
      {std::string("NUL\0", 4), std::string("NUL\0", 4)},  // NUL is below "."
  };
  for (const auto& [message, expected] : cases) {
    EXPECT_EQ(ErrorBoxText(message), expected) << message;
  }
}

TEST(WithLineBreaksTest, WritesEveryLineBreakAsOne) {
  const struct {
    std::string text;
    std::string crLf;
    std::string lf;
  } cases[] = {
      {"a\rb", "a\r\nb", "a\nb"},
      {"a\nb", "a\r\nb", "a\nb"},
      {"a\r\nb", "a\r\nb", "a\nb"},
      {"a\n\rb", "a\r\n\r\nb", "a\n\nb"},  // LF CR is two breaks
      {"a\r\rb", "a\r\n\r\nb", "a\n\nb"},
      {"\r", "\r\n", "\n"},
      {"Время: 12 мин 70 сек \rСкорость", "Время: 12 мин 70 сек \r\nСкорость",
       "Время: 12 мин 70 сек \nСкорость"},
      {"none", "none", "none"},
      {"", "", ""},
  };
  for (const auto& [text, crLf, lf] : cases) {
    EXPECT_EQ(WithLineBreaks(text, "\r\n"), crLf);
    EXPECT_EQ(WithLineBreaks(text, "\n"), lf);
  }
}

}  // namespace
}  // namespace forms
