// The texts a port shows: the error box's full stop and the lines of a text.
#include "forms/common/text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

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

// The error box splits its UTF-16 message into paragraphs the same way: each
// line handed over whole, the breaks between them counted.
TEST(ForEachLineTest, SplitsUtf16TextAtEveryLineBreak) {
  const struct {
    std::wstring_view text;
    std::vector<std::wstring_view> lines;
  } cases[] = {
      {L"one line", {L"one line"}},
      {L"a\rb\nc\r\nd", {L"a", L"b", L"c", L"d"}},
      {L"a\n\rb", {L"a", L"", L"b"}},  // LF CR is two breaks
      {L"ends in a break\r\n", {L"ends in a break", L""}},
      {L"\r\n\r\n", {L"", L"", L""}},
      {L"", {L""}},
  };
  for (const auto& [text, lines] : cases) {
    std::vector<std::wstring_view> seen;
    std::size_t breaks = 0;
    ForEachLine(
        text, [&](std::wstring_view line) { seen.push_back(line); }, [&] { ++breaks; });
    EXPECT_EQ(seen, lines);
    EXPECT_EQ(breaks, lines.size() - 1);
  }
}

}  // namespace
}  // namespace forms
