#include "forms/win32/error_box.h"

#include <algorithm>
#include <vector>

#include "forms/common/text.h"
#include "forms/win32/internal.h"

namespace forms {

namespace {

constexpr int kTextId = 0xFFFF;  // the text's id, as in the system's message box

// The free area of the screen the box opens on: its owner's, or the
// primary one.
RECT WorkArea(HWND owner) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(owner != nullptr ? MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)
                                   : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY),
                  &monitor);
  return monitor.rcWork;
}

HFONT MessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

// Whether the system's message box shows `text` whole within `area`: no word
// wider than half the area, and the wrapped text at most half as high. The
// system's box neither breaks a word nor scrolls, so beyond that it could
// run off the screen.
bool FitsSystemBox(const std::wstring& text, const RECT& area) {
  const int width = (area.right - area.left) / 2;
  const int height = (area.bottom - area.top) / 2;
  HFONT font = MessageFont();
  const SIZE wrapped =
      win32::TextExtent(font, text, DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX, width);
  DeleteObject(font);
  return wrapped.cx <= width && wrapped.cy <= height;
}

// A box of the system's message box's parts (the stop icon, the text, one OK
// button) for a text it could not show: the text wraps inside words too and
// scrolls, and the box keeps within the screen's free area.
class LongErrorBox {
 public:
  // `text` has its line breaks as CR LF, as a multi-line EDIT shows them.
  LongErrorBox(const std::wstring& title, const std::wstring& text, HWND owner)
      : title_(title), text_(text), owner_(owner), font_(MessageFont()) {}
  ~LongErrorBox() { DeleteObject(font_); }
  LongErrorBox(const LongErrorBox&) = delete;
  LongErrorBox& operator=(const LongErrorBox&) = delete;

  void Show() {
    // An empty dialog template; the box makes its controls itself, sized in
    // pixels for its text.
    struct alignas(4) Template {
      DLGTEMPLATE dialog;
      WORD menu = 0;
      WORD windowClass = 0;
      WORD title = 0;
    } box{};
    box.dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &box.dialog, owner_, &Procedure,
                            reinterpret_cast<LPARAM>(this));
  }

 private:
  static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept {
    switch (message) {
      case WM_INITDIALOG:
        reinterpret_cast<LongErrorBox*>(lParam)->Build(dialog);
        return FALSE;  // the focus was given to the OK button
      case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
          EndDialog(dialog, IDOK);
          return TRUE;
        }
        return FALSE;
      case WM_CTLCOLORSTATIC:
        // The read-only text on the box's own face.
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
      default:
        return FALSE;
    }
  }

  void Build(HWND dialog) {
    const int dpi = static_cast<int>(GetDpiForWindow(dialog));
    const auto pixels = [dpi](int designed) { return MulDiv(designed, dpi, 96); };
    const int margin = pixels(12);
    const int iconSize = GetSystemMetrics(SM_CXICON);
    const int buttonWidth = pixels(88);
    const int buttonHeight = pixels(26);
    const RECT area = WorkArea(owner_);
    const auto style = static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE));
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int frameWidth = frame.right - frame.left;
    const int frameHeight = frame.bottom - frame.top;
    // The text's room: three fifths of the screen's width, and its height
    // less the rest of the box.
    const int textWidth = (area.right - area.left) * 3 / 5;
    const int maxTextHeight = (area.bottom - area.top) - frameHeight - 3 * margin - buttonHeight;
    SetWindowTextW(dialog, title_.c_str());
    HWND icon = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_ICON, margin, margin,
                                iconSize, iconSize, dialog, nullptr, nullptr, nullptr);
    SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_HAND)), 0);
    const int textLeft = 2 * margin + iconSize;
    HWND text = CreateWindowExW(
        0, L"EDIT", L"",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, textLeft,
        margin, textWidth, maxTextHeight, dialog,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTextId)), nullptr, nullptr);
    SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    SendMessageW(text, EM_SETLIMITTEXT, 0, 0);
    SetWindowTextW(text, text_.c_str());
    const int lines = static_cast<int>(SendMessageW(text, EM_GETLINECOUNT, 0, 0));
    const int textHeight = std::min(lines * win32::TextHeight(font_), maxTextHeight);
    if (lines * win32::TextHeight(font_) > maxTextHeight) {
      SetWindowLongW(text, GWL_STYLE, GetWindowLongW(text, GWL_STYLE) | WS_VSCROLL);
    }
    SetWindowPos(text, nullptr, textLeft, margin, textWidth, textHeight,
                 SWP_NOZORDER | SWP_FRAMECHANGED);
    const int clientWidth = textLeft + textWidth + margin;
    const int clientHeight =
        margin + std::max(iconSize, textHeight) + margin + buttonHeight + margin;
    HWND ok =
        CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                        (clientWidth - buttonWidth) / 2, clientHeight - margin - buttonHeight,
                        buttonWidth, buttonHeight, dialog,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), nullptr, nullptr);
    SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    const int width = clientWidth + frameWidth;
    const int height = clientHeight + frameHeight;
    SetWindowPos(dialog, nullptr, area.left + ((area.right - area.left) - width) / 2,
                 area.top + ((area.bottom - area.top) - height) / 2, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetFocus(ok);
  }

  std::wstring title_;
  std::wstring text_;
  HWND owner_;
  HFONT font_;
};

}  // namespace

void ShowErrorBox(std::string_view title, std::string_view text, HWND__* owner) {
  const HWND focus = GetFocus();
  const std::wstring wideTitle = win32::Widen(title);
  const std::wstring wideText = win32::Widen(text);
  if (FitsSystemBox(wideText, WorkArea(owner))) {
    const UINT modality = owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL;
    MessageBoxW(owner, wideText.c_str(), wideTitle.c_str(), MB_OK | MB_ICONERROR | modality);
  } else {
    MessageBeep(MB_ICONERROR);
    LongErrorBox(wideTitle, win32::Widen(WithLineBreaks(text, "\r\n")), owner).Show();
  }
  if (focus != nullptr && IsWindow(focus)) SetFocus(focus);
}

}  // namespace forms
