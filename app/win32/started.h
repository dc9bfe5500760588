// The program started for a test, through the one driver of speed.exe from
// outside (tests/wine/program_window.h): started as a user starts it, its
// window and controls found as any other program finds them, ended with the
// test. Test code only.
#ifndef SPEED_APP_WIN32_STARTED_H_
#define SPEED_APP_WIN32_STARTED_H_

#include <windows.h>

#include <string>
#include <vector>

#include "tests/wine/program_window.h"

namespace app_test {

using program_window::ClassName;
using program_window::kCaption;
using program_window::kErrorCaption;
using program_window::PumpUntil;
using program_window::Text;

// The path of speed.exe, from the test program's command line.
const std::wstring& Program();

// The program started, and its window once it is open; ended at
// destruction if it still runs.
class Started {
 public:
  Started() { program_window::Start(program_, Program()); }
  ~Started() { program_window::End(program_); }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

  HWND Form() const { return program_.form; }
  DWORD ProcessId() const { return program_.process.dwProcessId; }

  // The form's controls of a window class, in the order the form made them.
  std::vector<HWND> Controls(const wchar_t* className) const {
    return program_window::ChildrenOfClass(program_.form, className);
  }
  // Edit1 and Button1 (the distance and «Вычислить»), and Label4 (the
  // report).
  HWND Distance() const { return program_.distance; }
  HWND Calculate() const { return program_.calculate; }
  HWND Report() const { return program_.report; }

  // A visible dialog of the program captioned as its error boxes are;
  // nullptr when there is none.
  HWND ErrorBox() const { return program_window::ErrorBox(program_); }

  // Waits for the program to end; its exit code.
  DWORD ExitCode() const { return program_window::ExitCode(program_); }

 private:
  program_window::Program program_;
};

}  // namespace app_test

#endif  // SPEED_APP_WIN32_STARTED_H_
