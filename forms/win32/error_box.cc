#include "forms/win32/error_box.h"

#include "forms/error_box.h"
#include "forms/form.h"
#include "forms/win32/form.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/common/message_layout.h"
#include "forms/win32/internal.h"

namespace forms {

namespace {

constexpr int kTextId = 0xFFFF;  // the text's id, as in the system's message box

// Posted by the box to itself once it is on the screen.
constexpr UINT kAnnounce = WM_APP;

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

// A screen device context with `font` selected, for measuring; released at
// destruction. It is the message's measure of forms/common/message_layout.h.
class MeasuringContext {
 public:
  explicit MeasuringContext(HFONT font) : dc_(GetDC(nullptr)), previous_(SelectObject(dc_, font)) {}
  ~MeasuringContext() {
    SelectObject(dc_, previous_);
    ReleaseDC(nullptr, dc_);
  }
  MeasuringContext(const MeasuringContext&) = delete;
  MeasuringContext& operator=(const MeasuringContext&) = delete;

  HDC Get() const { return dc_; }

  // The height of a line as an EDIT control spaces its lines.
  int LineHeight() const {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    return std::max(1, static_cast<int>(metrics.tmHeight));
  }

  // The average character width that dialog units and an EDIT's tab stops
  // are counted in: that of the 52 Latin letters, rounded.
  int AverageCharacterWidth() const {
    static constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    SIZE size{};
    GetTextExtentPoint32W(dc_, kLetters, 52, &size);
    return std::max(1, static_cast<int>((size.cx / 26 + 1) / 2));
  }

  // The advance of each UTF-16 unit of `text`, from one measurement of the
  // whole: its cost grows with the text's length and no faster.
  std::vector<int> Advances(std::wstring_view text) const {
    std::vector<int> extents(text.size());
    if (text.empty()) return extents;
    SIZE size{};
    int fit = 0;
    GetTextExtentExPointW(dc_, text.data(), static_cast<int>(text.size()), INT_MAX, &fit,
                          extents.data(), &size);
    for (std::size_t i = extents.size() - 1; i > 0; --i) extents[i] -= extents[i - 1];
    return extents;
  }

  // Whether each UTF-16 unit of `text` is a nonspacing mark, which combines
  // with the character before it.
  std::vector<bool> Combining(std::wstring_view text) const {
    std::vector<WORD> types(text.size());
    if (!text.empty()) {
      GetStringTypeW(CT_CTYPE3, text.data(), static_cast<int>(text.size()), types.data());
    }
    std::vector<bool> combining(text.size());
    for (std::size_t i = 0; i < types.size(); ++i) combining[i] = (types[i] & C3_NONSPACING) != 0;
    return combining;
  }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// Whether the system's message box shows `text` whole on the free area
// `area` of the screen, in the system's message font.
bool SystemBoxShowsWhole(std::wstring_view text, const RECT& area) {
  HFONT font = MessageFont();
  bool fits = false;
  {
    const MeasuringContext measuring(font);
    fits = CertainlyFitsSystemBox(text, measuring, static_cast<int>(area.bottom - area.top));
  }
  DeleteObject(font);
  return fits;
}

void PutOnClipboard(HWND owner, const std::wstring& text) {
  if (!OpenClipboard(owner)) return;
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
  }
  CloseClipboard();
}

// A box of the system's message box's parts (the stop icon, the text, one OK
// button) for a text it could not show: the text wraps inside words too and
// scrolls, and the box keeps within the screen's free area.
class LongErrorBox {
 public:
  LongErrorBox(const std::wstring& title, const std::wstring& text, HWND owner)
      : title_(title), text_(text), owner_(owner), font_(MessageFont()) {}
  ~LongErrorBox() { DeleteObject(font_); }
  LongErrorBox(const LongErrorBox&) = delete;
  LongErrorBox& operator=(const LongErrorBox&) = delete;

  void Show() {
    // An empty dialog template; the box makes its controls itself, sized in
    // pixels for its text. A dialog (#32770) is what screen readers take a
    // message box for.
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
        PostMessageW(dialog, kAnnounce, 0, 0);
        return FALSE;  // the focus was given to the OK button
      case kAnnounce:
        // As the system's message box tells screen readers it is there.
        NotifyWinEvent(EVENT_SYSTEM_ALERT, dialog, OBJID_ALERT, CHILDID_SELF);
        // The system's error sound, once the box is there: the first sound
        // of a program takes a while to start (Wine: 150 ms).
        MessageBeep(MB_ICONERROR);
        return TRUE;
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

  // The text's EDIT copies the message as it was given, without the line
  // breaks of the wrapping.
  static LRESULT CALLBACK TextProcedure(HWND text, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR /*id*/, DWORD_PTR box) noexcept {
    if (message == WM_COPY) {
      reinterpret_cast<LongErrorBox*>(box)->CopySelection(text);
      return 0;
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(text, &TextProcedure, 0);
    return DefSubclassProc(text, message, wParam, lParam);
  }

  void CopySelection(HWND text) const {
    DWORD from = 0;
    DWORD to = 0;
    SendMessageW(text, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    if (from >= to) return;
    PutOnClipboard(text,
                   Unwrapped(wrapped_, from, std::min<std::size_t>(to, wrapped_.shown.size())));
  }

  void Build(HWND dialog) {
    const UINT dpi = GetDpiForWindow(dialog);
    const auto pixels = [dpi](int designed) { return MulDiv(designed, static_cast<int>(dpi), 96); };
    const int margin = pixels(12);
    const int iconSize = GetSystemMetricsForDpi(SM_CXICON, dpi);
    const int buttonWidth = pixels(88);
    const int buttonHeight = pixels(26);
    const int scrollBarWidth = GetSystemMetricsForDpi(SM_CXVSCROLL, dpi);
    const RECT area = WorkArea(owner_);
    const int areaWidth = static_cast<int>(area.right - area.left);
    const int areaHeight = static_cast<int>(area.bottom - area.top);
    const auto style = static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE));
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int frameWidth = frame.right - frame.left;
    const int frameHeight = frame.bottom - frame.top;
    const int textLeft = 2 * margin + iconSize;

    // The text's room: the screen's free area less the rest of the box.
    // The EDIT does not wrap the lines again (ES_AUTOHSCROLL) and has its
    // scroll bar from the start, so that the bar follows the text; it is
    // as high as the lines it shows, so no band is left under them.
    const MessageRoom room{.areaWidth = areaWidth,
                           .narrowest = buttonWidth,
                           .height = areaHeight - frameHeight - 3 * margin - buttonHeight,
                           .scrollBarWidth = scrollBarWidth};
    const MeasuringContext measuring(font_);
    MessageLayout<wchar_t> layout = LayOutMessage(std::wstring_view(text_), measuring, room);
    wrapped_ = std::move(layout.wrapped);
    const bool scrolls = layout.scrolls;
    const int textWidth = layout.textWidth;
    const int textHeight = layout.textHeight;

    SetWindowTextW(dialog, title_.c_str());
    HWND icon = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_ICON, margin, margin,
                                iconSize, iconSize, dialog, nullptr, nullptr, nullptr);
    SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_HAND)), 0);
    HWND text =
        CreateWindowExW(0, L"EDIT", L"",
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_READONLY |
                            ES_AUTOHSCROLL | (scrolls ? WS_VSCROLL : 0),
                        textLeft, margin, textWidth, textHeight, dialog,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTextId)), nullptr, nullptr);
    SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    SendMessageW(text, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    SendMessageW(text, EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(text, &TextProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
    SetWindowTextW(text, wrapped_.shown.c_str());

    const int clientWidth = std::max(textLeft + textWidth + margin, buttonWidth + 2 * margin);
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
    SetWindowPos(dialog, nullptr, static_cast<int>(area.left) + (areaWidth - width) / 2,
                 static_cast<int>(area.top) + std::max(0, (areaHeight - height) / 2), width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetFocus(ok);
  }

  std::wstring title_;
  std::wstring text_;
  HWND owner_;
  HFONT font_;
  WrappedMessage<wchar_t> wrapped_;
};

}  // namespace

namespace win32 {

void ShowErrorBox(std::string_view title, std::string_view text, HWND__* owner) {
  const HWND focus = GetFocus();
  const std::wstring wideTitle = win32::Widen(title);
  const std::wstring wideText = win32::Widen(text);
  if (SystemBoxShowsWhole(wideText, WorkArea(owner))) {
    const UINT modality = owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL;
    MessageBoxW(owner, wideText.c_str(), wideTitle.c_str(), MB_OK | MB_ICONERROR | modality);
  } else {
    LongErrorBox(wideTitle, wideText, owner).Show();
  }
  if (focus != nullptr && IsWindow(focus)) SetFocus(focus);
}

}  // namespace win32

void ShowErrorBox(std::string_view title, std::string_view text, TForm* owner) {
  win32::ShowErrorBox(
      title, text,
      owner != nullptr ? static_cast<win32::Form&>(Internal::Impl(*owner)).Handle() : nullptr);
}

}  // namespace forms
