/*
 * Builds a separator from each code point in a table and compares the character and the UTF-8
 * bytes it gives back. The rows cover encodings of one, two and four bytes, and values that have
 * to turn into a full stop.
 */
#include "runtime/decimal_separator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace runtime {
namespace {

struct SeparatorCase {
  char32_t codePoint;
  char32_t expectedCodePoint;
  std::string_view expectedUtf8;
};

// U+066B worked through: 0xC0 | (0x66B >> 6) is 0xD9, and 0x80 | (0x66B & 0x3F) is 0xAB.
constexpr SeparatorCase kSeparators[] = {
    {U',', U',', ","},
    {U'.', U'.', "."},
    {U'\u066B', U'\u066B', "\xD9\xAB"},                  // Arabic decimal separator
    {U'\u00B7', U'\u00B7', "\xC2\xB7"},                  // middle dot, two bytes
    {U'\U0001D7CE', U'\U0001D7CE', "\xF0\x9D\x9F\x8E"},  // four bytes
    {U'\0', U'.', "."},
    {char32_t{0xD800}, U'.', "."},  // a lone surrogate is no character
    {char32_t{0x110000}, U'.', "."},
};

TEST(DecimalSeparatorTest, EncodesCharactersAndReplacesNonCharactersByFullStop) {
  for (const auto& [codePoint, expectedCodePoint, expectedUtf8] : kSeparators) {
    const DecimalSeparator separator(codePoint);
    EXPECT_EQ(separator.CodePoint(), expectedCodePoint)
        << std::hex << static_cast<std::uint32_t>(codePoint);
    EXPECT_EQ(separator.Utf8(), expectedUtf8) << std::hex << static_cast<std::uint32_t>(codePoint);
  }
}

}  // namespace
}  // namespace runtime
