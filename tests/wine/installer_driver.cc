// Runs the installer with its dialogs, as a user who double-clicks the
// package does, and answers them from outside its process: waits for each
// expected dialog in turn, by a text it shows, logs everything the dialog
// shows, and presses the named button, if any; then checks the installer's
// exit code. Used by the installer test under Wine (tests/wine/one-product).
//   installer_driver <exit code> <command line> <step>...
// Each step is "<text>" (a dialog showing a line that contains <text> must
// appear) or "<text>|<button>" (and then its button <button> is pressed).
// Exits with 0 when every step was seen in order and the installer ended
// with <exit code>; otherwise says what it waited for, and exits with 1.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

#include "tests/wine/utf8.h"

namespace {

using wine_driver::Utf8;

// Each wait polls with this limit: a loaded machine may take long to start
// Windows Installer under Wine.
constexpr DWORD kWaitMilliseconds = 90000;
// Often enough not to miss the progress dialog, which an installation of one
// file shows for about a second.
constexpr DWORD kPollMilliseconds = 20;

void Say(const std::string& line) {
  std::fputs(("installer_driver: " + line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

[[noreturn]] void Fail(const std::string& why) {
  Say("FAILED: " + why);
  std::exit(1);
}

// A window's text, or nothing from a window that has gone or does not
// answer: the installer closes its dialogs while they are read.
std::wstring Text(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) {
    return {};
  }
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, 5000, &copied)) {
    return {};
  }
  text.resize(copied);
  return text;
}

bool IsButton(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return lstrcmpiW(name, L"Button") == 0;
}

// One control of a dialog as the user sees it.
struct Control {
  HWND window;
  std::wstring text;
  bool button;
};

struct Dialog {
  HWND window = nullptr;
  std::vector<Control> controls;
};

// Window enumeration calls back with the system's calling convention, which
// on x86 is not the one lambdas have.
BOOL CALLBACK CollectVisibleChild(HWND child, LPARAM list) {
  if (IsWindowVisible(child)) {
    reinterpret_cast<std::vector<Control>*>(list)->push_back({child, Text(child), IsButton(child)});
  }
  return TRUE;
}

struct DialogSearch {
  DWORD process;
  std::vector<Dialog> found;
};

BOOL CALLBACK CollectDialog(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<DialogSearch*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->process && IsWindowVisible(window)) {
    Dialog dialog{window, {}};
    EnumChildWindows(window, CollectVisibleChild, reinterpret_cast<LPARAM>(&dialog.controls));
    if (!dialog.controls.empty()) {
      search->found.push_back(std::move(dialog));
    }
  }
  return TRUE;
}

// The installer's visible windows that show something: its dialogs and its
// message boxes.
std::vector<Dialog> Dialogs(DWORD process) {
  DialogSearch search{process, {}};
  EnumWindows(CollectDialog, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string Shown(const Dialog& dialog) {
  std::string shown = "«" + Utf8(Text(dialog.window)) + "»:";
  for (const Control& control : dialog.controls) {
    if (!control.text.empty()) {
      shown += control.button ? " [" + Utf8(control.text) + "]" : " «" + Utf8(control.text) + "»";
    }
  }
  return shown;
}

struct Step {
  std::wstring text;
  std::wstring button;  // empty: only seen
};

Step ParseStep(std::wstring_view step) {
  const std::size_t bar = step.rfind(L'|');
  if (bar == std::wstring_view::npos) {
    return {std::wstring(step), {}};
  }
  return {std::wstring(step.substr(0, bar)), std::wstring(step.substr(bar + 1))};
}

bool Shows(const Dialog& dialog, std::wstring_view text) {
  for (const Control& control : dialog.controls) {
    if (!control.button && control.text.find(text) != std::wstring::npos) {
      return true;
    }
  }
  return false;
}

void Follow(const PROCESS_INFORMATION& installer, const Step& step) {
  const std::string what = "a dialog showing «" + Utf8(step.text) + "»";
  const ULONGLONG deadline = GetTickCount64() + kWaitMilliseconds;
  std::string last_shown;
  for (;;) {
    for (const Dialog& dialog : Dialogs(installer.dwProcessId)) {
      if (!Shows(dialog, step.text)) {
        if (const std::string shown = Shown(dialog); shown != last_shown) {
          Say("meanwhile " + shown);
          last_shown = shown;
        }
        continue;
      }
      Say("shown " + Shown(dialog));
      if (step.button.empty()) {
        return;
      }
      for (const Control& control : dialog.controls) {
        if (control.button && control.text == step.button) {
          // Posted, not sent: the installer's answer to the press may run
          // for long, and closes the dialog.
          PostMessageW(control.window, BM_CLICK, 0, 0);
          Say("pressed [" + Utf8(step.button) + "]");
          return;
        }
      }
      Fail(what + " has no button [" + Utf8(step.button) + "]");
    }
    if (WaitForSingleObject(installer.hProcess, 0) == WAIT_OBJECT_0) {
      DWORD code = 0;
      GetExitCodeProcess(installer.hProcess, &code);
      Fail("the installer ended with code " + std::to_string(code) + " before showing " + what);
    }
    if (GetTickCount64() >= deadline) {
      Fail("gave up after " + std::to_string(kWaitMilliseconds / 1000) + " s waiting for " + what);
    }
    Sleep(kPollMilliseconds);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fputs("usage: installer_driver <exit code> <command line> <step>...\n", stderr);
    return 2;
  }
  const DWORD expected_code = static_cast<DWORD>(std::wcstoul(argv[1], nullptr, 10));
  std::wstring command = argv[2];
  std::vector<Step> steps;
  for (int i = 3; i < argc; ++i) {
    steps.push_back(ParseStep(argv[i]));
  }

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION installer{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &installer)) {
    Fail("cannot start " + Utf8(command) + ": error " + std::to_string(GetLastError()));
  }
  Say("started " + Utf8(command));
  for (const Step& step : steps) {
    Follow(installer, step);
  }
  if (WaitForSingleObject(installer.hProcess, kWaitMilliseconds) != WAIT_OBJECT_0) {
    for (const Dialog& dialog : Dialogs(installer.dwProcessId)) {
      Say("still shown " + Shown(dialog));
    }
    Fail("the installer did not end within " + std::to_string(kWaitMilliseconds / 1000) +
         " s of the last step");
  }
  DWORD code = 0;
  GetExitCodeProcess(installer.hProcess, &code);
  CloseHandle(installer.hThread);
  CloseHandle(installer.hProcess);
  if (code != expected_code) {
    Fail("the installer ended with code " + std::to_string(code) + ", expected " +
         std::to_string(expected_code));
  }
  Say("the installer ended with code " + std::to_string(code));
  return 0;
}
