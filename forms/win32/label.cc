#include "forms/win32/label.h"

#include "forms/label.h"

#include "forms/win32/accessibility.h"
#include "forms/win32/internal.h"

namespace forms::win32 {

namespace {

// How a STATIC of these styles draws its text (SS_LEFT wraps at words,
// SS_LEFTNOWORDWRAP does not; SS_NOPREFIX shows "&").
UINT DrawFormat(bool wordWrap) {
  return DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX | (wordWrap ? DT_WORDBREAK : 0u);
}

}  // namespace

Label::Label(TLabel& label, HWND__* parent, bool wordWrap, const Bounds& bounds, HFONT__* font)
    : win32::Control(label, parent, L"STATIC",
                     WS_VISIBLE | SS_NOPREFIX | (wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP), 0, bounds,
                     font),
      label_(label),
      wordWrap_(wordWrap) {}

void Label::FontChanged() { AdjustBounds(label_, *this); }

void Label::ShowText(std::string_view shown) {
  SetWindowTextW(Handle(), win32::Widen(shown).c_str());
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

Size Label::TextSize(int width) const {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
  const std::wstring text = win32::WindowText(Handle());
  // An empty label keeps the height of one line, so that it stays where the
  // next caption will show.
  if (text.empty()) return {0, win32::TextHeight(font)};
  const SIZE size = win32::TextExtent(font, text, DrawFormat(wordWrap_), width);
  return {static_cast<int>(size.cx), static_cast<int>(size.cy)};
}

}  // namespace forms::win32
