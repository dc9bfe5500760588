/*
 * Converts text between UTF-8, UTF-16 and code points, keeping no state between calls. Widen and
 * Narrow ask Windows twice, first for the size and then to fill a string of that size. Utf32 and
 * Utf16 do the surrogate arithmetic themselves, and SingleCharacter counts characters through
 * Utf32.
 */
#include "forms/win32/unicode.h"

#include "forms/win32/internal.h"

namespace forms::win32 {

std::wstring Widen(std::string_view text) {
  // Windows treats a length of zero as an error, so empty text never reaches it.
  if (text.empty()) return {};
  const int length = CheckedLength(text.size());
  const int wide = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  std::wstring result(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), wide);
  return result;
}

std::string Narrow(std::wstring_view text) {
  if (text.empty()) return {};
  const int length = CheckedLength(text.size());
  const int narrow =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(narrow), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), narrow, nullptr, nullptr);
  return result;
}

std::u32string Utf32(std::wstring_view text) {
  std::u32string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i + 1 < text.size() && IS_SURROGATE_PAIR(text[i], text[i + 1])) {
      // For D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      result += 0x10000 + ((static_cast<char32_t>(text[i]) - HIGH_SURROGATE_START) << 10) +
                (static_cast<char32_t>(text[i + 1]) - LOW_SURROGATE_START);
      ++i;
    } else {
      result += static_cast<char32_t>(text[i]);
    }
  }
  return result;
}

std::wstring Utf16(std::u32string_view text) {
  std::wstring result;
  for (const char32_t character : text) {
    if (character > 0xFFFF) {
      // The reverse for 0x1F600: 0xF600 remains, whose upper bits give 0x3D and lower ten 0x200.
      result += static_cast<wchar_t>(HIGH_SURROGATE_START + ((character - 0x10000) >> 10));
      result += static_cast<wchar_t>(LOW_SURROGATE_START + ((character - 0x10000) & 0x3FF));
    } else {
      result += static_cast<wchar_t>(character);
    }
  }
  return result;
}

char32_t SingleCharacter(std::wstring_view text) {
  const std::u32string characters = Utf32(text);
  return characters.size() == 1 ? characters.front() : 0;
}

}  // namespace forms::win32
