#include "forms/win32/label.h"

#include "forms/common/text.h"
#include "forms/win32/accessibility.h"
#include "forms/win32/internal.h"

namespace forms {

namespace {

// How a STATIC of these styles draws its text (SS_LEFT wraps at words,
// SS_LEFTNOWORDWRAP does not; SS_NOPREFIX shows "&").
UINT DrawFormat(bool wordWrap) {
  return DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX | (wordWrap ? DT_WORDBREAK : 0u);
}

}  // namespace

TLabel::TLabel(HWND__* parent, bool wordWrap)
    : TWinControl(parent, L"STATIC",
                  WS_VISIBLE | SS_NOPREFIX | (wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP), 0),
      wordWrap_(wordWrap) {}

void TLabel::SetCaption(std::string_view caption) {
  std::wstring shown = DisplayText(caption);
  caption_ = caption;
  SetWindowTextW(Handle(), shown.c_str());
  AdjustBounds();
  if (Visible()) {
    // A caption that changes before the user's eyes is news, such as a
    // result: screen readers are told, as of a live region's change.
    if (!liveRegion_) {
      win32::MarkPoliteLiveRegion(Handle());  // where the system supports it
      liveRegion_ = true;
    }
    win32::AnnounceTextChange(Handle());
  }
}

std::wstring TLabel::DisplayText(std::string_view caption) {
  return win32::Widen(WithLineBreaks(caption, "\r\n"));
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  if (!autoSize_) return;
  const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
  const std::wstring text = win32::WindowText(Handle());
  Bounds bounds = BoundsRect();
  if (text.empty()) {
    // An empty label keeps the height of one line, so that it stays where
    // the next caption will show.
    bounds.width = 0;
    bounds.height = win32::TextHeight(font);
  } else {
    const SIZE size = win32::TextExtent(font, text, DrawFormat(wordWrap_), bounds.width);
    if (!wordWrap_) bounds.width = size.cx;
    bounds.height = size.cy;
  }
  SetBounds(bounds);
}

}  // namespace forms
