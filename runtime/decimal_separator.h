// The decimal symbol of the regional settings, as the conversions use it.
#ifndef SPEED_RUNTIME_DECIMAL_SEPARATOR_H_
#define SPEED_RUNTIME_DECIMAL_SEPARATOR_H_

#include <array>
#include <cstddef>
#include <string_view>

namespace runtime {

// One Unicode character, kept with its UTF-8 encoding so that texts can be
// matched and composed byte by byte. The separator is always handed to the
// conversions as a parameter; nothing here is global.
class DecimalSeparator {
 public:
  // A code point that no regional setting can give as a character (U+0000, a
  // surrogate, or anything above U+10FFFF) stands for ".", as a setting
  // without a single-character symbol does.
  explicit constexpr DecimalSeparator(char32_t codePoint) noexcept {
    if (codePoint == 0 || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
      codePoint = U'.';
    }
    codePoint_ = codePoint;
    if (codePoint < 0x80) {
      Append(codePoint);
    } else if (codePoint < 0x800) {
      Append(0xC0 | (codePoint >> 6));
      Append(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
      Append(0xE0 | (codePoint >> 12));
      Append(0x80 | ((codePoint >> 6) & 0x3F));
      Append(0x80 | (codePoint & 0x3F));
    } else {
      Append(0xF0 | (codePoint >> 18));
      Append(0x80 | ((codePoint >> 12) & 0x3F));
      Append(0x80 | ((codePoint >> 6) & 0x3F));
      Append(0x80 | (codePoint & 0x3F));
    }
  }

  constexpr char32_t CodePoint() const noexcept { return codePoint_; }
  constexpr std::string_view Utf8() const noexcept { return {utf8_.data(), size_}; }

 private:
  constexpr void Append(char32_t byte) noexcept { utf8_[size_++] = static_cast<char>(byte); }

  char32_t codePoint_ = U'.';
  std::array<char, 4> utf8_{};
  std::size_t size_ = 0;
};

}  // namespace runtime

#endif  // SPEED_RUNTIME_DECIMAL_SEPARATOR_H_
