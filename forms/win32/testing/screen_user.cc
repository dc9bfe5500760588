// The user at the screen (forms/testing/screen_user.h) on Win32: input through
// SendInput, the windows' own state read back with their messages, and the
// error box caught as it opens (forms/win32/testing/testing.h).
#include "forms/testing/screen_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

#include "forms/application.h"
#include "forms/label.h"
#include "forms/win32/natives.h"
#include "forms/win32/testing/accessible.h"
#include "forms/win32/testing/testing.h"

namespace forms::testing {

namespace {

HWND Handle(const TObject& control) {
  const win32::Control* native = win32::NativeControl(control);
  // Every control of the Win32 port has a native one; a test that names
  // something else is wrong, and stops here.
  if (native == nullptr) std::abort();
  return native->Handle();
}

Bounds ToBounds(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

std::wstring WithoutCarriageReturns(std::wstring text) {
  std::erase(text, L'\r');
  return text;
}

WORD VirtualKey(Key key) {
  switch (key) {
    case Key::kTab:
      return VK_TAB;
    case Key::kEnter:
    case Key::kKeypadEnter:
      return VK_RETURN;
    case Key::kSpace:
      return VK_SPACE;
    case Key::kEscape:
      return VK_ESCAPE;
    case Key::kLeft:
      return VK_LEFT;
    case Key::kRight:
      return VK_RIGHT;
    case Key::kUp:
      return VK_UP;
    case Key::kDown:
      return VK_DOWN;
  }
  return 0;
}

INPUT KeyInput(WORD key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = flags;
  return input;
}

void Send(std::vector<INPUT>& inputs) {
  const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  EXPECT_EQ(sent, inputs.size());
  Pump();
}

// The actions waiting for the message loop, by the id of the thread timer
// that runs each.
std::map<UINT_PTR, std::function<void()>> waiting;

void CALLBACK RunWaiting(HWND /*window*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/) {
  KillTimer(nullptr, id);
  const auto found = waiting.find(id);
  if (found == waiting.end()) return;
  const std::function<void()> action = std::move(found->second);
  waiting.erase(found);
  action();
}

}  // namespace

void Press(Key key, bool shift) {
  // The keypad's Enter is Enter with the extended-key flag.
  const DWORD extended = key == Key::kKeypadEnter ? KEYEVENTF_EXTENDEDKEY : 0;
  std::vector<INPUT> inputs;
  if (shift) inputs.push_back(KeyInput(VK_SHIFT, 0));
  inputs.push_back(KeyInput(VirtualKey(key), extended));
  inputs.push_back(KeyInput(VirtualKey(key), extended | KEYEVENTF_KEYUP));
  if (shift) inputs.push_back(KeyInput(VK_SHIFT, KEYEVENTF_KEYUP));
  Send(inputs);
}

void TypeText(std::string_view text) { Type(win32::Widen(text)); }

void Paste(std::string_view text) {
  SetClipboardText(win32::Widen(text));
  PressKey('V', kControl);
}

void ClickWithMouse(const TObject& control) {
  RECT frame{};
  GetWindowRect(Handle(control), &frame);
  // Absolute mouse positions run from 0 to 65535 across the primary screen.
  const auto scale = [](LONG at, int extent) {
    return static_cast<LONG>((at * 65535 + extent / 2) / (extent - 1));
  };
  INPUT move{};
  move.type = INPUT_MOUSE;
  move.mi.dx = scale((frame.left + frame.right) / 2, GetSystemMetrics(SM_CXSCREEN));
  move.mi.dy = scale((frame.top + frame.bottom) / 2, GetSystemMetrics(SM_CYSCREEN));
  move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  INPUT down = move;
  down.mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
  INPUT up = move;
  up.mi.dwFlags |= MOUSEEVENTF_LEFTUP;
  std::vector<INPUT> inputs{move, down, up};
  Send(inputs);
}

void Activate(TForm& form) {
  form.Show();
  Activate(win32::Native(form).Handle());
  EXPECT_EQ(GetActiveWindow(), win32::Native(form).Handle());
}

bool WaitUntilActive(const TForm& form) {
  // Activation is a message of its own, handled with the others waiting.
  for (int round = 0; round < 50 && GetActiveWindow() != win32::Native(form).Handle(); ++round) {
    Pump();
    Sleep(20);
  }
  return GetActiveWindow() == win32::Native(form).Handle();
}

bool TakesInput(const TForm& form) {
  return IsWindowEnabled(win32::Native(form).Handle()) != FALSE;
}

OtherWindow::OtherWindow()
    : window_(CreateWindowExW(0, L"Static", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                              nullptr, nullptr, nullptr)) {
  Activate(static_cast<HWND>(window_));
}

OtherWindow::~OtherWindow() {
  DestroyWindow(static_cast<HWND>(window_));
  Pump();
}

void Focus(TObject& control) {
  SetFocus(Handle(control));
  Pump();
}

const TObject* Focused(const TForm& form) {
  const HWND focus = GetFocus();
  for (const ControlDescription& control : form.Description().controls) {
    const win32::Control* found = win32::Native(form).Control(control.name);
    if (found != nullptr && found->Handle() == focus) return &found->Api();
  }
  return nullptr;
}

void SelectAll(TEdit& edit) { SendMessageW(win32::Native(edit).Handle(), EM_SETSEL, 0, -1); }

void Select(TEdit& edit, int start, int length) {
  SendMessageW(win32::Native(edit).Handle(), EM_SETSEL, static_cast<WPARAM>(start),
               static_cast<LPARAM>(start + length));
}

std::string SelectedText(const TEdit& edit) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(win32::Native(edit).Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  const std::wstring text = WindowText(win32::Native(edit).Handle());
  if (start > end || end > text.size()) return {};
  return win32::Narrow(std::wstring_view(text).substr(start, end - start));
}

bool ShowsAsDefault(const TButton& button) {
  return (Style(win32::Native(button).Handle()) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

void RequestClose(TForm& form) {
  // What the system's Close command sends.
  SendMessageW(win32::Native(form).Handle(), WM_CLOSE, 0, 0);
}

void WhenTheLoopRuns(std::function<void()> action) {
  const UINT_PTR id = SetTimer(nullptr, 0, 0, &RunWaiting);
  ASSERT_NE(id, 0u);
  waiting[id] = std::move(action);
}

std::string Caption(const TForm& form) {
  return win32::Narrow(WindowText(win32::Native(form).Handle()));
}

Bounds Frame(const TForm& form) {
  RECT frame{};
  GetWindowRect(win32::Native(form).Handle(), &frame);
  return ToBounds(frame);
}

bool TitleBarHasButtons(const TForm& form) {
  // Without the system menu a title bar shows no button at all.
  return (Style(win32::Native(form).Handle()) & WS_SYSMENU) != 0;
}

bool Sizeable(const TForm& form) {
  return (Style(win32::Native(form).Handle()) & WS_THICKFRAME) != 0;
}

bool IsShown(const TObject& control) { return IsWindowVisible(Handle(control)) != FALSE; }

bool IsShown(const TForm& form) { return IsWindowVisible(win32::Native(form).Handle()) != FALSE; }

std::string ShownText(const TObject& control) {
  // A STATIC shows CR LF as one line break.
  return win32::Narrow(WithoutCarriageReturns(WindowText(Handle(control))));
}

namespace {

// oleacc's object of a window, as a screen reader asks for it.
Accessible ReadAccessibleObject(HWND window) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const Accessible read = ReadAccessible(window);
  CoUninitialize();
  if (!read.found) ADD_FAILURE() << "a control a screen reader cannot see";
  return read;
}

// The live region changes raised while NewsWhile runs, each with the text
// its window held when it was heard. A WinEvent callback carries no data of
// its own, so the hook of this thread finds its list here.
thread_local std::vector<std::string>* heardNews = nullptr;

void CALLBACK HearNews(HWINEVENTHOOK /*hook*/, DWORD /*event*/, HWND window, LONG object,
                       LONG child, DWORD /*thread*/, DWORD /*time*/) {
  if (heardNews == nullptr || object != OBJID_CLIENT || child != CHILDID_SELF) return;
  heardNews->push_back(win32::Narrow(WithoutCarriageReturns(WindowText(window))));
}

}  // namespace

std::string AccessibleName(const TObject& control) {
  // As a screen reader asks: oleacc's object of the control's window, whose
  // name Windows takes from the window's text, or an edit box's from the
  // label just before it in the z-order.
  return win32::Narrow(ReadAccessibleObject(Handle(control)).name);
}

AccessibleRole RoleOf(const TObject& control) {
  const HWND window = Handle(control);
  LONG role = ReadAccessibleObject(window).role;
  // Windows' oleacc gives a BUTTON and a STATIC the roles of their kinds;
  // Wine's knows an EDIT alone and calls every other window a client area,
  // so there the role is the one Windows gives the control's class.
  if (role == ROLE_SYSTEM_CLIENT) {
    const std::wstring kind = ClassName(window);
    const LONG_PTR type = Style(window) & BS_TYPEMASK;
    if (kind == L"Button" && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)) {
      role = ROLE_SYSTEM_PUSHBUTTON;
    } else if (kind == L"Static") {
      role = ROLE_SYSTEM_STATICTEXT;
    }
  }
  switch (role) {
    case ROLE_SYSTEM_TEXT:
      return AccessibleRole::kEditableText;
    case ROLE_SYSTEM_PUSHBUTTON:
      return AccessibleRole::kButton;
    case ROLE_SYSTEM_STATICTEXT:
      return AccessibleRole::kStaticText;
    default:
      return AccessibleRole::kOther;
  }
}

std::vector<std::string> NewsWhile(const std::function<void()>& action) {
  // As a screen reader hears it: the program's live region changes, out of
  // context, through this thread's messages.
  std::vector<std::string> news;
  heardNews = &news;
  const HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                      &HearNews, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  EXPECT_NE(hook, nullptr) << "no hook for the live region changes";
  action();
  Pump();
  if (hook != nullptr) UnhookWinEvent(hook);
  heardNews = nullptr;
  return news;
}

bool WrapsWords(const TObject& control) {
  const auto* label = dynamic_cast<const TLabel*>(&control);
  // A STATIC of style SS_LEFT wraps; SS_LEFTNOWORDWRAP does not.
  return label != nullptr && win32::Native(*label).WordWrap() &&
         (Style(win32::Native(*label).Handle()) & SS_TYPEMASK) == SS_LEFT;
}

Bounds Place(const TObject& control) { return ToBounds(PlaceInParent(Handle(control))); }

Bounds PlaceInWindow(const TObject& control) {
  RECT place{};
  GetWindowRect(Handle(control), &place);
  const win32::Form* form = win32::Form::Of(Handle(control));
  EXPECT_NE(form, nullptr);
  if (form != nullptr) {
    MapWindowPoints(HWND_DESKTOP, form->Handle(), reinterpret_cast<POINT*>(&place), 2);
  }
  return ToBounds(place);
}

Bounds ClientArea(const TForm& form) {
  RECT client{};
  GetClientRect(win32::Native(form).Handle(), &client);
  return ToBounds(client);
}

void Resize(TForm& form, int width, int height) {
  SetWindowPos(win32::Native(form).Handle(), nullptr, 0, 0, width, height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Pump();
}

ScrollBars ShownScrollBars(const TForm& form) {
  const LONG_PTR style = Style(win32::Native(form).Handle());
  return {(style & WS_HSCROLL) != 0, (style & WS_VSCROLL) != 0};
}

void ScrollToTheEnd(TForm& form) {
  SendMessageW(win32::Native(form).Handle(), WM_HSCROLL, SB_RIGHT, 0);
  SendMessageW(win32::Native(form).Handle(), WM_VSCROLL, SB_BOTTOM, 0);
  Pump();
}

int PixelsPerInch(const TForm& form) { return win32::Native(form).PixelsPerInch(); }

std::vector<int> DensitiesToTry(const TForm& /*form*/) {
  // 100 %, 125 % and 150 %, the scales Windows offers most.
  return {96, 120, 144};
}

void MoveToDensity(TForm& form, int pixelsPerInch) {
  // As Windows tells a window moved to a screen of another density, with
  // the frame it suggests there: here, the same one.
  RECT frame{};
  GetWindowRect(win32::Native(form).Handle(), &frame);
  SendMessageW(win32::Native(form).Handle(), WM_DPICHANGED,
               MAKEWPARAM(pixelsPerInch, pixelsPerInch), reinterpret_cast<LPARAM>(&frame));
  Pump();
}

int FontHeight(const TForm& form) {
  LOGFONTW font{};
  EXPECT_NE(GetObjectW(win32::Native(form).Font(), sizeof font, &font), 0);
  return font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
}

int TextHeight(const TForm& form) {
  EXPECT_EQ(win32::Native(form).TextHeight(), win32::TextHeight(win32::Native(form).Font()))
      << "the form's own measure is old";
  return win32::TextHeight(win32::Native(form).Font());
}

bool UsesFormsFont(const TObject& control, const TForm& form) {
  return reinterpret_cast<HFONT>(SendMessageW(Handle(control), WM_GETFONT, 0, 0)) ==
         win32::Native(form).Font();
}

Bounds TextExtent(const TForm& form, std::string_view text) {
  const SIZE size = win32::TextExtent(win32::Native(form).Font(), win32::Widen(text),
                                      DT_NOPREFIX | DT_EXPANDTABS);
  return {0, 0, size.cx, size.cy};
}

ErrorBoxSeen WhileErrorBoxOpens(const std::function<void()>& action) {
  MessageBoxWatcher watcher;
  action();
  ErrorBoxSeen seen;
  if (watcher.Seen().empty()) return seen;
  EXPECT_EQ(watcher.Seen().size(), 1u) << "more than one box opened";
  const MessageBoxSeen& box = watcher.Seen().front();
  seen.shown = box.opened;
  seen.title = win32::Narrow(box.caption);
  // The program's own box shows a long text in an EDIT, which wraps it
  // without line breaks; the system's shows it in a STATIC.
  std::wstring text = box.text;
  std::erase(text, L'\r');
  std::erase(text, L'\n');
  seen.text = win32::Narrow(text);
  seen.stopIcon = box.icon != nullptr && box.icon == LoadIconW(nullptr, IDI_HAND);
  seen.oneOkButton = box.buttons == std::vector<int>{IDOK};
  seen.modal = box.owner != nullptr && !box.ownerEnabled;
  seen.frame = ToBounds(box.frame);
  seen.workArea = ToBounds(box.workArea);
  const auto inside = [](const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
  };
  seen.okInside = box.okVisible && inside(box.okFrame, box.frame);
  // The system's box is chosen only for a text it shows whole; the
  // program's own scrolls, and wraps every line within its width.
  seen.textReadable = box.linesFit;
  return seen;
}

UsersDecimalSymbol::UsersDecimalSymbol(char32_t symbol) {
  wchar_t previous[8] = {};
  wasSet_ = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, previous, 8) != 0;
  previous_ = win32::Narrow(previous);
  const wchar_t wanted[2] = {static_cast<wchar_t>(symbol), L'\0'};
  EXPECT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, wanted));
  DecimalSymbolSetting::Announce();
}

UsersDecimalSymbol::~UsersDecimalSymbol() {
  if (wasSet_)
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, win32::Widen(previous_).c_str());
  DecimalSymbolSetting::Announce();
}

}  // namespace forms::testing
