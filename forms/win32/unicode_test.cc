// The Win32 port's text conversions: UTF-8 and UTF-16 at the port's edge,
// UTF-16 and code points for the title.
#include "forms/win32/unicode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using forms::win32::Narrow;
using forms::win32::SingleCharacter;
using forms::win32::Utf16;
using forms::win32::Utf32;
using forms::win32::Widen;

// The last pair has a null in its middle and is built with an explicit length of 3, so it fails if
// a conversion stops at the first null instead of going by the text's size.
TEST(UnicodeTest, ConvertsBetweenUtf8AndUtf16BothWays) {
  const struct {
    std::string utf8;
    std::wstring utf16;
  } cases[] = {
      {"", L""},
      {"speed", L"speed"},
      {"Скорость: 0,46 км/час", L"Скорость: 0,46 км/час"},
      {"a\r\nb\tc", L"a\r\nb\tc"},
      {"\xF0\x9F\x98\x80", L"\xD83D\xDE00"},  // U+1F600, a surrogate pair
      {std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
  };
  for (const auto& [utf8, utf16] : cases) {
    EXPECT_EQ(Widen(utf8), utf16) << utf8;
    EXPECT_EQ(Narrow(utf16), utf8) << utf8;
  }
}

TEST(UnicodeTest, ReplacesWhatIsNotUnicodeWithTheReplacementCharacter) {
  // The literals are split because b is also a hex digit: written together, it would be read as
  // part of the escape before it.
  EXPECT_EQ(Widen("a\xFF"
                  "b"),
            L"a\xFFFD"
            L"b");
  EXPECT_EQ(Narrow(L"a\xD83D"
                   L"b"),
            "a\xEF\xBF\xBD"
            "b");  // a lone surrogate
}

// The last pair is the upper limit: DBFF and DFFF both carry 0x3FF, which gives 0x10000 + 0xFFC00
// + 0x3FF = 0x10FFFF.
TEST(UnicodeTest, ConvertsBetweenUtf16AndCodePointsBothWays) {
  const struct {
    std::wstring utf16;
    std::u32string codePoints;
  } cases[] = {
      {L"", U""},
      {L"Speed", U"Speed"},
      {L"Время", U"Время"},
      {L"x\xD83D\xDE00y", U"x\U0001F600y"},
      {L"\xDBFF\xDFFF", U"\U0010FFFF"},
  };
  for (const auto& [utf16, codePoints] : cases) {
    EXPECT_EQ(Utf32(utf16), codePoints);
    EXPECT_EQ(Utf16(codePoints), utf16);
  }
  // A lone surrogate stays the unit it is.
  EXPECT_EQ(Utf32(L"a\xDE00"), U"a\xDE00");
}

// The final case has three units but two code points, so a pair followed by anything else gives 0,
// just as two full stops do.
TEST(UnicodeTest, SingleCharacterIsOneUnitOrOnePair) {
  const struct {
    std::wstring text;
    char32_t expected;
  } cases[] = {
      {L",", U','}, {L"\x066B", U'\x066B'}, {L"\xD83D\xDE00", U'\U0001F600'}, {L"", 0},
      {L"..", 0},   {L"\xD83D\xDE00.", 0},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(SingleCharacter(text), expected) << Narrow(text);
  }
}

}  // namespace
