#include "forms/win32/testing/testing.h"
#include "forms/win32/natives.h"

#include <gtest/gtest.h>

#include <cstring>

#include "forms/win32/application.h"

namespace forms::testing {

namespace {

MessageBoxWatcher* watcher = nullptr;

INPUT Key(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

void Send(std::vector<INPUT>& inputs) {
  const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  ASSERT_EQ(sent, inputs.size());
  Pump();
}

BOOL CALLBACK TellRegionalChange(HWND window, LPARAM /*unused*/) {
  SendMessageW(window, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
  return TRUE;
}

}  // namespace

void Pump() {
  // Input sent to the system reaches the thread's queue through the
  // server; a message the queue did not yet hold is fetched by the next
  // round, so the queue is emptied until a round finds nothing.
  for (int round = 0; round < 3; ++round) forms::win32::Native(*Application).ProcessMessages();
}

void Activate(HWND window) {
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  SetActiveWindow(window);
  Pump();
}

void PressKey(int key, unsigned modifiers) {
  std::vector<INPUT> inputs;
  if (modifiers & kShift) inputs.push_back(Key(VK_SHIFT, false));
  if (modifiers & kControl) inputs.push_back(Key(VK_CONTROL, false));
  inputs.push_back(Key(static_cast<WORD>(key), false));
  inputs.push_back(Key(static_cast<WORD>(key), true));
  if (modifiers & kControl) inputs.push_back(Key(VK_CONTROL, true));
  if (modifiers & kShift) inputs.push_back(Key(VK_SHIFT, true));
  Send(inputs);
}

void Type(const std::wstring& text) {
  std::vector<INPUT> inputs;
  for (const wchar_t character : text) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = character;
    input.ki.dwFlags = KEYEVENTF_UNICODE;
    inputs.push_back(input);
    input.ki.dwFlags |= KEYEVENTF_KEYUP;
    inputs.push_back(input);
  }
  Send(inputs);
}

void SetClipboardText(const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

std::wstring ClipboardText() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = characters;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

std::wstring ClassName(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

LONG_PTR Style(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }
LONG_PTR ExStyle(HWND window) { return GetWindowLongPtrW(window, GWL_EXSTYLE); }

RECT PlaceInParent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  if (HWND parent = GetParent(window)) {
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
  }
  return rect;
}

MessageBoxWatcher::MessageBoxWatcher()
    : hook_(SetWindowsHookExW(WH_CALLWNDPROCRET, &MessageBoxWatcher::Hook, nullptr,
                              GetCurrentThreadId())) {
  watcher = this;
}

MessageBoxWatcher::~MessageBoxWatcher() {
  UnhookWindowsHookEx(hook_);
  watcher = nullptr;
}

namespace {

// What a box's text control shows, and for an EDIT how it lays it out.
void ReadText(HWND text, MessageBoxSeen& seen) {
  if (text == nullptr) return;
  seen.textClass = ClassName(text);
  seen.textStyle = Style(text);
  GetClientRect(text, &seen.textClient);
  if (lstrcmpiW(seen.textClass.c_str(), L"Edit") != 0) return;
  seen.textLines = static_cast<int>(SendMessageW(text, EM_GETLINECOUNT, 0, 0));
  const auto top = [text](int line) {
    const LRESULT index = SendMessageW(text, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
    return static_cast<int>(static_cast<short>(
        HIWORD(SendMessageW(text, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0))));
  };
  if (seen.textLines > 1) seen.lineHeight = top(1) - top(0);
  const std::wstring shown = WindowText(text);
  for (int line = 0; line < seen.textLines; ++line) {
    // Where the line's last character other than a space ends.
    auto end =
        static_cast<std::size_t>(SendMessageW(text, EM_LINEINDEX, static_cast<WPARAM>(line), 0));
    end += static_cast<std::size_t>(SendMessageW(text, EM_LINELENGTH, end, 0));
    while (end > 0 && shown[end - 1] == L' ') --end;
    const LRESULT position = SendMessageW(text, EM_POSFROMCHAR, end, 0);
    if (static_cast<short>(LOWORD(position)) > seen.textClient.right) seen.linesFit = false;
  }
  if ((seen.textStyle & WS_VSCROLL) != 0) {
    SendMessageW(text, EM_LINESCROLL, 0, 3);
    seen.scrolledLine = static_cast<int>(SendMessageW(text, EM_GETFIRSTVISIBLELINE, 0, 0));
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_POS;
    if (GetScrollInfo(text, SB_VERT, &bar)) seen.scrollPosition = bar.nPos;
  }
  // Selecting all moves the caret, and with it the text, to the end.
  SendMessageW(text, EM_SETSEL, 0, -1);
  SendMessageW(text, WM_COPY, 0, 0);
  seen.copied = ClipboardText();
}

}  // namespace

LRESULT CALLBACK MessageBoxWatcher::Hook(int code, WPARAM wParam, LPARAM lParam) {
  // Once a dialog has handled WM_INITDIALOG, a message box has its text,
  // icon, buttons and size.
  const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  const HWND box = message->hwnd;
  if (code == HC_ACTION && message->message == WM_INITDIALOG && watcher != nullptr &&
      ClassName(box) == L"#32770") {
    MessageBoxSeen seen;
    seen.opened = true;
    seen.caption = WindowText(box);
    // The text is the static control of id 0xFFFF; the icon, a static
    // control showing one. The box is not yet on the screen: its controls
    // are, as far as their own style goes.
    seen.text = WindowText(GetDlgItem(box, 0xFFFF));
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
      const LONG_PTR style = Style(child);
      if ((style & WS_VISIBLE) == 0) continue;
      if (lstrcmpiW(ClassName(child).c_str(), L"Button") == 0) {
        seen.buttons.push_back(GetDlgCtrlID(child));
      } else if (lstrcmpiW(ClassName(child).c_str(), L"Static") == 0 &&
                 (style & SS_TYPEMASK) == SS_ICON) {
        seen.icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
      }
    }
    if (HWND ok = GetDlgItem(box, IDOK)) {
      GetWindowRect(ok, &seen.okFrame);
      seen.okVisible = (Style(ok) & WS_VISIBLE) != 0;
    }
    ReadText(GetDlgItem(box, 0xFFFF), seen);
    seen.owner = GetWindow(box, GW_OWNER);
    seen.ownerEnabled = seen.owner != nullptr && IsWindowEnabled(seen.owner);
    GetWindowRect(box, &seen.frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
    seen.workArea = monitor.rcWork;
    watcher->seen_.push_back(seen);
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

namespace {

LRESULT CALLBACK CloseUnexpectedBox(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  const HWND box = message->hwnd;
  if (code == HC_ACTION && message->message == WM_INITDIALOG && watcher == nullptr &&
      ClassName(box) == L"#32770") {
    ADD_FAILURE() << "a message box opened that no test waited for: \""
                  << WindowText(GetDlgItem(box, 0xFFFF)) << "\"";
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void FailOnUnexpectedErrorBoxes() {
  SetWindowsHookExW(WH_CALLWNDPROCRET, &CloseUnexpectedBox, nullptr, GetCurrentThreadId());
}

DecimalSymbolSetting::DecimalSymbolSetting(const std::wstring& symbol) {
  wchar_t previous[8] = {};
  GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, previous, 8);
  previous_ = previous;
  EXPECT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol.c_str()));
  Announce();
}

DecimalSymbolSetting::~DecimalSymbolSetting() {
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, previous_.c_str());
  Announce();
}

void DecimalSymbolSetting::Announce() {
  // The application hears it through its hidden window, which a program
  // has from Run on; a test that runs no loop has it made here.
  if (Application != nullptr) forms::win32::Native(*Application).Handle();
  // Sent to the program's own top-level windows: a broadcast would reach
  // every program in the session.
  EnumThreadWindows(GetCurrentThreadId(), &TellRegionalChange, 0);
}

}  // namespace forms::testing
