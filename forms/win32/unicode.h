// The Win32 port's one place for text conversions: between the program's
// UTF-8 and Windows' UTF-16 at the edge of the port, and between UTF-16 and
// the code points (UTF-32) that forms/common/title.h works in.
#ifndef SPEED_FORMS_WIN32_UNICODE_H_
#define SPEED_FORMS_WIN32_UNICODE_H_

#include <string>
#include <string_view>

namespace forms::win32 {

// UTF-8 to UTF-16 (MultiByteToWideChar). Invalid bytes become U+FFFD.
std::wstring Widen(std::string_view text);

// UTF-16 to UTF-8 (WideCharToMultiByte). Lone surrogates become U+FFFD.
std::string Narrow(std::wstring_view text);

// UTF-16 to code points: a surrogate pair gives one, any other unit (a lone
// surrogate too) its own value.
std::u32string Utf32(std::wstring_view text);

// Code points to UTF-16: one above U+FFFF gives a surrogate pair.
std::wstring Utf16(std::u32string_view text);

// The one character (one UTF-16 unit, or a surrogate pair) that `text`
// consists of; 0 when it is empty or longer.
char32_t SingleCharacter(std::wstring_view text);

}  // namespace forms::win32

#endif  // SPEED_FORMS_WIN32_UNICODE_H_
