// What the Win32 port's tests share: real input through the message loop,
// the error box caught as it opens, the clipboard, and windows' texts and
// styles. Each test program's main (forms/testing/testing_main.cc) makes the
// application. It brings a test the port's own headers: the native part of
// each object of the API (natives.h) and internal.h (UTF-8/UTF-16
// conversion, the measure of text).
#ifndef SPEED_FORMS_WIN32_TESTING_TESTING_H_
#define SPEED_FORMS_WIN32_TESTING_TESTING_H_

#include <windows.h>

#include <string>
#include <vector>

#include "forms/win32/internal.h"
#include "forms/win32/natives.h"

namespace forms::testing {

// Handles every message waiting, as the program's message loop would.
void Pump();

// Brings `window` to the front with the keyboard focus on its form.
void Activate(HWND window);

// Presses and releases `key` (a virtual-key code) with the given modifiers
// held, as the keyboard would (SendInput), then handles what follows.
enum Modifiers : unsigned { kNone = 0, kShift = 1, kControl = 2 };
void PressKey(int key, unsigned modifiers = kNone);

// Types `text` as characters (SendInput with KEYEVENTF_UNICODE).
void Type(const std::wstring& text);

// Puts `text` on the clipboard as Unicode text.
void SetClipboardText(const std::wstring& text);
// The clipboard's Unicode text; empty when it holds none.
std::wstring ClipboardText();

// A window's text (internal.h).
using win32::WindowText;
std::wstring ClassName(HWND window);
LONG_PTR Style(HWND window);
LONG_PTR ExStyle(HWND window);

// The window's rectangle within its parent's client area (on the screen for
// a top-level window).
RECT PlaceInParent(HWND window);

// A message box as it opened: what it showed, then dismissed with OK.
struct MessageBoxSeen {
  bool opened = false;
  std::wstring caption;
  std::wstring text;
  HICON icon = nullptr;
  std::vector<int> buttons;  // the ids of its buttons (IDOK...)
  HWND owner = nullptr;
  bool ownerEnabled = true;  // whether its owner still took input
  RECT frame{};
  RECT workArea{};  // the free area of the box's screen
  RECT okFrame{};   // the OK button's, on the screen
  bool okVisible = false;
  // The control that shows the text (id 0xFFFF): its class ("Static" in the
  // system's box, "Edit" in the program's own), its style and client area.
  std::wstring textClass;
  LONG_PTR textStyle = 0;
  RECT textClient{};
  // For an EDIT: its lines, the height of one (0 with a single line),
  // whether every line ends within the client area, and what copying all
  // of it puts on the clipboard; with a scroll bar, the first line shown
  // and the bar's position once the text is scrolled down by three lines.
  int textLines = 0;
  int lineHeight = 0;
  bool linesFit = true;
  std::wstring copied;
  int scrolledLine = -1;
  int scrollPosition = -1;
};

// While it exists, every message box (dialog of class #32770) this thread
// opens is read once it has set itself up and then closed by its OK button.
class MessageBoxWatcher {
 public:
  MessageBoxWatcher();
  ~MessageBoxWatcher();
  MessageBoxWatcher(const MessageBoxWatcher&) = delete;
  MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

  // The boxes seen, in order.
  const std::vector<MessageBoxSeen>& Seen() const { return seen_; }

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
  HHOOK hook_;
  std::vector<MessageBoxSeen> seen_;
};

// Sets the user's decimal symbol for this process and tells the program, as
// the regional settings do; the symbol of before comes back at destruction.
class DecimalSymbolSetting {
 public:
  explicit DecimalSymbolSetting(const std::wstring& symbol);
  ~DecimalSymbolSetting();
  DecimalSymbolSetting(const DecimalSymbolSetting&) = delete;
  DecimalSymbolSetting& operator=(const DecimalSymbolSetting&) = delete;

  // Tells the program's top-level windows that the regional settings changed.
  static void Announce();

 private:
  std::wstring previous_;
};

}  // namespace forms::testing

#endif  // SPEED_FORMS_WIN32_TESTING_TESTING_H_
