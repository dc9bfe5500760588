// What the tests of speed.exe from outside share: the program started as a
// user starts it, its window and controls found as any other program finds
// them, and waits with a time limit. Test code only.
#ifndef SPEED_APP_WIN32_STARTED_H_
#define SPEED_APP_WIN32_STARTED_H_

#include <windows.h>

#include <string>
#include <vector>

#include "mainwindow/caption.h"

namespace app_test {

using mainwindow::kCaption;
inline constexpr wchar_t kErrorCaption[] = L"speed";

// The path of speed.exe, from the test program's command line.
const std::wstring& Program();

// The program started as a user starts it, and its window once it is open;
// ended at destruction if it still runs.
class Started {
 public:
  Started();
  ~Started();
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

  HWND Form() const { return form_; }
  DWORD ProcessId() const { return process_.dwProcessId; }

  // The form's controls of a window class, in the order the form made them.
  std::vector<HWND> Controls(const wchar_t* className) const;
  // Edit1 and Button1 (the distance and «Вычислить»), and Label4 (the
  // report: the STATIC made last).
  HWND Distance() const { return Controls(L"Edit").at(0); }
  HWND Calculate() const;
  HWND Report() const { return Controls(L"Static").back(); }

  // A visible dialog of the program captioned as its error boxes are;
  // nullptr when there is none.
  HWND ErrorBox() const;

  // Waits (at most 30 s) for the program to end; its exit code.
  DWORD ExitCode() const;

 private:
  PROCESS_INFORMATION process_{};
  HWND form_ = nullptr;
};

// A window's text, asked across processes with a time limit.
std::wstring Text(HWND window);
std::wstring ClassName(HWND window);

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

}  // namespace app_test

#endif  // SPEED_APP_WIN32_STARTED_H_
