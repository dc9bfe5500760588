// What the Win32 port's sources share and its public headers keep to
// themselves: <windows.h>, the text conversions (unicode.h), the measures of
// text, and the message a control or form handles.
#ifndef SPEED_FORMS_WIN32_INTERNAL_H_
#define SPEED_FORMS_WIN32_INTERNAL_H_

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <string>
#include <string_view>

#include "forms/win32/unicode.h"

namespace forms::win32 {

// One window message as a window procedure receives it, and what it answers.
struct WindowMessage {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  LRESULT result = 0;
};

// A text's length as Windows' functions take it. Throws std::length_error
// for one longer than an int counts.
int CheckedLength(std::size_t size);

// The application title for an executable's path: its file name without the
// directory, as TitleForFileName (forms/common/title.h) makes it with
// Windows' lower case. "C:\Program Files\speed\Speed.Exe" gives "Speed".
std::wstring TitleForExecutable(const std::wstring& executablePath);

// The text of a window, whole.
std::wstring WindowText(HWND window);

// The height of a line of text in `font` (the height "0" takes): the font's
// ascent plus descent, worked out from its design and rounded up to whole
// pixels. GDI's own tmHeight rounds the ascent and the descent each on its
// own, which for Times New Roman's twin under Wine at 15 pixels gives
// 13 + 3 = 16 where the line is 16.6 pixels high; rounded up once, the line
// is 17, as on Linux (Qt) and as the form was designed. Fonts without
// outlines give tmHeight.
int TextHeight(HFONT font);

// The size `text` takes in `font` as a STATIC control draws it with
// `format` (DT_* flags); with DT_WORDBREAK, within `width` pixels.
SIZE TextExtent(HFONT font, std::wstring_view text, UINT format, int width = 0);

}  // namespace forms::win32

#endif  // SPEED_FORMS_WIN32_INTERNAL_H_
