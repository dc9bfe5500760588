#include "forms/win32/error_box.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "forms/common/text.h"
#include "forms/win32/internal.h"

namespace forms {

namespace {

constexpr int kTextId = 0xFFFF;  // the text's id, as in the system's message box

// Posted by the box to itself once it is on the screen.
constexpr UINT kAnnounce = WM_APP;

// The narrowest line, in average characters, on which a system message box
// wraps its text. Wine's, the narrowest known, wraps at 176 dialog units
// (44 average characters); Windows' own boxes wrap on lines wider still.
constexpr int kSystemBoxLineCharacters = 40;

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
// destruction.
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

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

bool IsSpace(wchar_t c) { return c == L' ' || c == L'\t'; }

// Whether the system's message box shows `text` whole within `area`,
// however it wraps it. Any box that fills a line before it starts the next
// puts a paragraph `total` pixels wide on at most 2 × total / width + 1
// lines of `width` pixels (two lines in a row hold more than a line's
// width); counted with twice that, on the narrowest line a system box
// wraps on, the text must take at most half the area's height, and no word
// may be wider than that line. A tab or other control character is left to
// the program's own box, which expands it as it shows it.
bool CertainlyFitsSystemBox(std::wstring_view text, const RECT& area) {
  if (std::any_of(text.begin(), text.end(),
                  [](wchar_t c) { return c < L' ' && !IsLineBreak(c); })) {
    return false;
  }
  HFONT font = MessageFont();
  bool fits = true;
  {
    const MeasuringContext measuring(font);
    const long long line = kSystemBoxLineCharacters * measuring.AverageCharacterWidth();
    long long lines = 0;
    ForEachLine(
        std::wstring_view(text),
        [&](std::wstring_view paragraph) {
          const std::vector<int> advances = measuring.Advances(paragraph);
          long long total = 0;
          long long word = 0;
          for (std::size_t i = 0; i < paragraph.size(); ++i) {
            total += advances[i];
            word = paragraph[i] == L' ' ? 0 : word + advances[i];
            if (word > line) fits = false;
          }
          lines += 4 * total / line + 1;
        },
        [] {});
    fits = fits && lines * measuring.LineHeight() <= (area.bottom - area.top) / 2;
  }
  DeleteObject(font);
  return fits;
}

// A text with its lines broken to fit a width, as the box's EDIT shows it.
struct WrappedText {
  std::wstring shown;                 // the lines, each ended by CR LF but the last
  std::vector<std::size_t> inserted;  // where in `shown` a CR LF of the wrapping starts
  int lines = 0;
  int widest = 0;  // the widest line in pixels, its trailing spaces left out
};

// Breaks `paragraph` into lines of at most `width` pixels and appends them to
// `wrapped`: after a space or tab where the line has one, otherwise inside
// the word, never before a character that combines with the one before it nor
// inside a surrogate pair. Spaces at a line's end hang past it; a tab
// advances to the next multiple of `tabWidth`. Each character is measured
// once and looked at no more than twice.
void WrapParagraph(const MeasuringContext& measuring, std::wstring_view paragraph, int width,
                   int tabWidth, WrappedText& wrapped) {
  const std::vector<int> advances = measuring.Advances(paragraph);
  std::vector<WORD> types(paragraph.size());
  if (!paragraph.empty()) {
    GetStringTypeW(CT_CTYPE3, paragraph.data(), static_cast<int>(paragraph.size()), types.data());
  }
  const auto breaksBefore = [&](std::size_t i) {
    const wchar_t c = paragraph[i];
    return !IS_LOW_SURROGATE(c) && (types[i] & C3_NONSPACING) == 0;
  };
  const auto endLine = [&](std::size_t from, std::size_t to, int ink, bool last) {
    wrapped.shown.append(paragraph.substr(from, to - from));
    wrapped.widest = std::max(wrapped.widest, ink);
    ++wrapped.lines;
    if (!last) {
      wrapped.inserted.push_back(wrapped.shown.size());
      wrapped.shown += L"\r\n";
    }
  };
  std::size_t start = 0;       // the line's first character
  std::size_t afterSpace = 0;  // where the line can break at a space; 0 for nowhere
  int x = 0;                   // the pen after paragraph[start, i)
  int ink = 0;                 // the pen after the line's last character not a space
  int inkBeforeSpace = 0;      // `ink` when the line can break at `afterSpace`
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    const wchar_t c = paragraph[i];
    if (IsSpace(c)) {
      if (afterSpace <= start || afterSpace != i) inkBeforeSpace = ink;
      x = c == L'\t' ? (x / tabWidth + 1) * tabWidth : x + advances[i];
      afterSpace = i + 1;
      continue;
    }
    if (x + advances[i] > width && i > start) {
      // After the line's last space, else inside the word; where no
      // character of the line can start the next, the line runs on.
      std::size_t at = afterSpace > start && breaksBefore(afterSpace) ? afterSpace : i;
      while (at > start + 1 && !breaksBefore(at)) --at;
      if (at > start && breaksBefore(at)) {
        int carried = 0;  // what moves to the next line
        for (std::size_t j = at; j < i; ++j) carried += advances[j];
        endLine(start, at, at == afterSpace ? inkBeforeSpace : ink - carried, false);
        start = at;
        afterSpace = 0;
        x = carried;
        ink = carried;
      }
    }
    x += advances[i];
    ink = x;
  }
  endLine(start, paragraph.size(), ink, true);
}

WrappedText Wrap(const MeasuringContext& measuring, std::wstring_view text, int width,
                 int tabWidth) {
  WrappedText wrapped;
  wrapped.shown.reserve(text.size() + text.size() / 32 + 2);
  ForEachLine(
      std::wstring_view(text),
      [&](std::wstring_view paragraph) {
        WrapParagraph(measuring, paragraph, std::max(width, 1), tabWidth, wrapped);
      },
      [&] { wrapped.shown += L"\r\n"; });
  return wrapped;
}

// `shown[from, to)` without the line breaks the wrapping inserted.
std::wstring Unwrapped(const WrappedText& wrapped, std::size_t from, std::size_t to) {
  std::wstring text;
  auto next =
      std::lower_bound(wrapped.inserted.begin(), wrapped.inserted.end(), from > 0 ? from - 1 : 0);
  for (std::size_t at = from; at < to;) {
    if (next != wrapped.inserted.end() && *next + 2 <= at) {
      ++next;
      continue;
    }
    if (next != wrapped.inserted.end() && *next <= at) {
      at = *next + 2;  // inside or at the start of an inserted CR LF
      ++next;
      continue;
    }
    const std::size_t end = std::min(to, next != wrapped.inserted.end() ? *next : to);
    text.append(wrapped.shown, at, end - at);
    at = end;
  }
  return text;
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

    // The text's room: up to three fifths of the screen's width, and its
    // height less the rest of the box, in whole lines.
    const MeasuringContext measuring(font_);
    const int lineHeight = measuring.LineHeight();
    const int averageWidth = measuring.AverageCharacterWidth();
    const int tabWidth = 8 * averageWidth;  // an EDIT's tab stops
    // Room beyond the wrapped lines, should the EDIT measure a line a little
    // wider than it was measured here.
    const int slack = averageWidth;
    const int roomWidth = std::max(areaWidth * 3 / 5, buttonWidth);
    const int roomHeight = areaHeight - frameHeight - 3 * margin - buttonHeight;
    const int visibleLines = std::max(1, roomHeight / lineHeight);
    wrapped_ = Wrap(measuring, text_, roomWidth - slack, tabWidth);
    const bool scrolls = wrapped_.lines > visibleLines;
    if (scrolls) wrapped_ = Wrap(measuring, text_, roomWidth - slack - scrollBarWidth, tabWidth);
    // The EDIT does not wrap the lines again (ES_AUTOHSCROLL) and has its
    // scroll bar from the start, so that the bar follows the text; it is
    // as high as the lines it shows, so no band is left under them.
    const int textWidth = scrolls ? roomWidth : std::min(roomWidth, wrapped_.widest + slack);
    const int textHeight = std::min(wrapped_.lines, visibleLines) * lineHeight;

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
  WrappedText wrapped_;
};

}  // namespace

void ShowErrorBox(std::string_view title, std::string_view text, HWND__* owner) {
  const HWND focus = GetFocus();
  const std::wstring wideTitle = win32::Widen(title);
  const std::wstring wideText = win32::Widen(text);
  if (CertainlyFitsSystemBox(wideText, WorkArea(owner))) {
    const UINT modality = owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL;
    MessageBoxW(owner, wideText.c_str(), wideTitle.c_str(), MB_OK | MB_ICONERROR | modality);
  } else {
    LongErrorBox(wideTitle, wideText, owner).Show();
  }
  if (focus != nullptr && IsWindow(focus)) SetFocus(focus);
}

}  // namespace forms
