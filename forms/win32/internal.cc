/*
 * Reads the text of windows and measures text through GDI, checking string lengths before they go
 * to Windows as an int. Both measuring functions borrow the screen's device context, select the
 * caller's font into it, and put the previous font back before releasing the context. The font
 * stays the caller's throughout.
 */
#include "forms/win32/internal.h"

#include <limits>
#include <stdexcept>

namespace forms::win32 {

int CheckedLength(std::size_t size) {
  if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw std::length_error("text too long for Windows");
  }
  return static_cast<int>(size);
}

std::wstring WindowText(HWND window) {
  const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  // WM_GETTEXT counts the terminating null in the buffer size but not in its answer, hence the
  // extra character here and the resize below that cuts it off.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied = SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                      reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

int TextHeight(HFONT font) {
  HDC dc = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  int height = metrics.tmHeight;
  LOGFONTW wanted{};
  OUTLINETEXTMETRICW outline{};
  outline.otmSize = sizeof outline;
  // Only a negative lfHeight states the em height in pixels, which the scaling needs; a positive
  // one is a cell height and keeps tmHeight.
  if (GetObjectW(font, sizeof wanted, &wanted) != 0 && wanted.lfHeight < 0 &&
      GetOutlineTextMetricsW(dc, sizeof outline, &outline) != 0 && outline.otmEMSquare > 0) {
    // The same font one em to the pixel: its ascent and descent there are
    // in the font's design units, exact.
    const long long pixels = -static_cast<long long>(wanted.lfHeight);
    const int em = static_cast<int>(outline.otmEMSquare);
    wanted.lfHeight = -em;
    if (HFONT design = CreateFontIndirectW(&wanted)) {
      SelectObject(dc, design);
      TEXTMETRICW units{};
      if (GetTextMetricsW(dc, &units)) {
        const long long scaled = (units.tmAscent + units.tmDescent) * pixels;
        // Division rounding up: 2268 units at 15 pixels with an em of 2048 give (34020 + 2047) /
        // 2048 = 17.
        height = static_cast<int>((scaled + em - 1) / em);
      }
      // A font must not be deleted while it is selected into a device context.
      SelectObject(dc, font);
      DeleteObject(design);
    }
  }
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return height;
}

SIZE TextExtent(HFONT font, std::wstring_view text, UINT format, int width) {
  HDC dc = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, font);
  RECT rect{0, 0, width, 0};
  DrawTextW(dc, text.data(), CheckedLength(text.size()), &rect, format | DT_CALCRECT);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace forms::win32
