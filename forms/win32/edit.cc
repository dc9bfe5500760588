#include "forms/win32/edit.h"

#include "forms/edit.h"

#include <optional>

#include "forms/common/keys.h"
#include "forms/win32/internal.h"
#include "forms/win32/keys.h"

namespace forms::win32 {

namespace {

// `bounds` with the height of an edit box in `font`; as they are without one.
Bounds FittedToFont(Bounds bounds, HFONT font) {
  if (font != nullptr) bounds.height = EditHeight(win32::TextHeight(font));
  return bounds;
}

}  // namespace

Edit::Edit(TEdit& edit, HWND__* parent, const Bounds& bounds, HFONT__* font, std::string_view text)
    : Control(edit, parent, L"EDIT", WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL,
              WS_EX_CLIENTEDGE, FittedToFont(bounds, font), font, win32::Widen(text)),
      edit_(edit) {
  SendMessageW(Handle(), EM_SETLIMITTEXT, kMaxLength, 0);
}

std::string Edit::Text() const { return win32::Narrow(win32::WindowText(Handle())); }

void Edit::SetText(std::string_view text) { SetWindowTextW(Handle(), win32::Widen(text).c_str()); }

bool Edit::HandleMessage(WindowMessage& message) {
  switch (message.message) {
    case WM_CHAR: {
      // Met as the characters they type, where a single-line EDIT would beep
      // at Enter (CR, and LF with Ctrl) and Esc.
      const std::optional<Key> key = win32::KeyOfCharacter(message.wParam);
      return key && KeyActionOf(KeyTarget::kEditBox, *key) == KeyAction::kNothing;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
      // The class takes the focus while handling the click, and places the
      // caret where it lands.
      clicked_ = true;
      CallDefault(message);
      clicked_ = false;
      return true;
    case WM_SETFOCUS:
      CallDefault(message);
      if (SelectsAllOnFocus(clicked_)) SendMessageW(Handle(), EM_SETSEL, 0, -1);
      return true;
    case WM_PASTE:
      Paste();
      return true;
    case EM_REPLACESEL: {
      // Whatever comes in, from the clipboard or another program, is kept to
      // its first line.
      const auto* text = reinterpret_cast<const wchar_t*>(message.lParam);
      if (text == nullptr) return false;
      const std::wstring_view whole(text);
      const std::wstring_view first = FirstLine(whole);
      if (first.size() == whole.size()) return false;
      const std::wstring kept(first);
      message.lParam = reinterpret_cast<LPARAM>(kept.c_str());
      CallDefault(message);
      return true;
    }
    default:
      return false;
  }
}

void Edit::Paste() {
  if (GetWindowLongPtrW(Handle(), GWL_STYLE) & ES_READONLY) return;
  if (!OpenClipboard(Handle())) return;
  std::wstring text;
  bool found = false;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = FirstLine(std::wstring_view(locked));
      found = true;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  // Without text on the clipboard, pasting changes nothing.
  if (!found) return;
  SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

void Edit::AdjustHeight() {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
  Bounds bounds = BoundsRect();
  bounds.height = EditHeight(win32::TextHeight(font));
  SetBounds(bounds);
}

}  // namespace forms::win32
