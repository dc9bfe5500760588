// Driving the Windows program from another process, as a user's tools see
// it: through the window messages any Windows program answers. Finds the
// program's window by its caption and its controls by class and text, types
// into the edit boxes, presses buttons, reads the report and the error box.
// The one driver of speed.exe from outside: the end-to-end driver
// (tests/wine/speed_driver.cc), the soak driver (tools/soak/soak_win32.cc),
// the program's own tests (app/win32/started.h) and the click-to-box
// benchmark (tools/bench/error_box_bench_win32.cc) all drive it through this.
#ifndef SPEED_TESTS_WINE_PROGRAM_WINDOW_H_
#define SPEED_TESTS_WINE_PROGRAM_WINDOW_H_

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/caption.h"
#include "tests/wine/utf8.h"

namespace program_window {

// The main window's caption and its report before the first calculation.
inline constexpr std::wstring_view kCaption = mainwindow::kCaption;
inline constexpr std::wstring_view kReady = L"Программа готова к расчёту";
// The error box's caption: the application's title, from speed.exe.
inline constexpr std::wstring_view kErrorCaption = L"speed";

// Every wait polls with this limit; Wine may take a few seconds to start a
// program in a fresh prefix.
inline constexpr DWORD kWaitMilliseconds = 30000;

// UTF-16 to UTF-8.
using wine_driver::Utf8;

// Control characters shown as escapes, so that a report's line breaks can be
// read in a log.
std::string Printable(std::wstring_view text);

// Prints "<this program's name>: <line>" and flushes.
void Say(const std::string& line);

// Says "FAILED: <why>" and ends this process with 1.
[[noreturn]] void Fail(const std::string& why);

// Calls `condition` every `poll` milliseconds until it holds; fails after
// kWaitMilliseconds, saying what it waited for.
template <typename Condition>
void WaitFor(const std::string& what, Condition condition, DWORD poll = 50) {
  const ULONGLONG deadline = GetTickCount64() + kWaitMilliseconds;
  while (!condition()) {
    if (GetTickCount64() >= deadline) {
      Fail("gave up after " + std::to_string(kWaitMilliseconds / 1000) + " s waiting for " + what);
    }
    Sleep(poll);
  }
}

// A window's text, read across processes with a time limit (a hung program
// fails the driver instead of hanging it).
std::wstring Text(HWND window);

// A STATIC control may show a lone CR as CRLF: both read as one line break.
std::wstring LineBreaksAsCr(std::wstring text);

// A window's class name, and whether `window` is of the window class `name`
// (case ignored).
std::wstring ClassName(HWND window);
bool IsClass(HWND window, const wchar_t* name);

// Handles this thread's messages (out-of-context event hooks are called from
// them) until `done` holds or `seconds` have passed; whether it held.
template <class Condition>
bool PumpUntil(double seconds, Condition done) {
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    if (done()) return true;
    if (GetTickCount64() > deadline) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

// The child windows of `parent` of class `name`, in z-order (top first: the
// order the form creates its controls in).
std::vector<HWND> ChildrenOfClass(HWND parent, const wchar_t* name);

// The program started and its window's controls, found as a user's tools
// find them.
struct Program {
  PROCESS_INFORMATION process{};
  HWND form = nullptr;
  HWND distance = nullptr;   // Edit1
  HWND time = nullptr;       // Edit2
  HWND calculate = nullptr;  // Button1, «Вычислить»
  HWND finish = nullptr;     // Button2, «Завершить»
  HWND report = nullptr;     // Label4
};

// Whether `window` belongs to the program's process.
bool OwnedBy(HWND window, const Program& program);

// Whether the program's process is still running.
bool Running(const Program& program);

// Starts the program at `path` and waits for its window and controls.
void Start(Program& program, const std::wstring& path);

// Waits (kWaitMilliseconds at most) for the program to end; its exit code.
DWORD ExitCode(const Program& program);

// Ends the program if it still runs, and lets go of its process.
void End(Program& program);

// Replaces an edit box's text.
void Type(HWND edit, const wchar_t* text);

// Presses a button. Posted, not sent: a click that opens the error box
// returns only when the box closes.
void Click(HWND button);

// The program's visible error box (a #32770 dialog captioned kErrorCaption),
// or nullptr.
HWND ErrorBox(const Program& program);

// The message an error box shows: the text of its last non-empty STATIC.
std::wstring ErrorBoxMessage(HWND box);

// Closes an error box with its OK button and waits until it is gone.
void CloseErrorBox(HWND box);

}  // namespace program_window

#endif  // SPEED_TESTS_WINE_PROGRAM_WINDOW_H_
