/*
 * Runs the program as a separate process and reaches its windows through handles and messages. The
 * constructor starts it and polls for the main window, whose handle the control lookups then
 * search under. Each lookup enumerates windows afresh, with callbacks that write their result
 * through the LPARAM, so a box opened later is found too.
 */
#include "app/win32/started.h"

#include <gtest/gtest.h>

namespace app_test {

namespace {

BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
  return TRUE;
}

struct BoxSearch {
  DWORD processId;
  HWND box;
};

BOOL CALLBACK FindErrorBox(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<BoxSearch*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // The process is compared first, so Text sends its messages just to dialogs of the started
  // program.
  if (owner == search->processId && ClassName(window) == L"#32770" && IsWindowVisible(window) &&
      Text(window) == kErrorCaption) {
    search->box = window;
    // FALSE ends the enumeration at the first match.
    return FALSE;
  }
  return TRUE;
}

}  // namespace

Started::Started() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // CreateProcessW may write to its command line, hence a mutable string; the quotes keep a path
  // with spaces in one argument.
  std::wstring command = L"\"" + Program() + L"\"";
  EXPECT_TRUE(CreateProcessW(Program().c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             nullptr, &startup, &process_))
      << "error " << GetLastError() << " starting the program";
  WaitForInputIdle(process_.hProcess, 30000);
  // The window is found by its caption once the program shows it, which
  // it does when its message loop starts.
  for (int tries = 0; tries < 300; ++tries) {
    form_ = FindWindowW(nullptr, kCaption);
    if (form_ != nullptr && IsWindowVisible(form_)) break;
    Sleep(100);
  }
}

Started::~Started() {
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_.hProcess, 99);
    // TerminateProcess returns before the process has ended, so its end is awaited.
    WaitForSingleObject(process_.hProcess, 30000);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

std::vector<HWND> Started::Controls(const wchar_t* className) const {
  std::vector<HWND> children;
  EnumChildWindows(form_, CollectChild, reinterpret_cast<LPARAM>(&children));
  std::vector<HWND> found;
  for (HWND child : children) {
    // Window class names ignore case, so "BUTTON" matches "Button".
    if (lstrcmpiW(ClassName(child).c_str(), className) == 0) found.push_back(child);
  }
  return found;
}

HWND Started::Calculate() const {
  for (HWND button : Controls(L"Button")) {
    if (Text(button) == L"Вычислить") return button;
  }
  return nullptr;
}

HWND Started::ErrorBox() const {
  BoxSearch search{process_.dwProcessId, nullptr};
  EnumWindows(FindErrorBox, reinterpret_cast<LPARAM>(&search));
  return search.box;
}

DWORD Started::ExitCode() const {
  // A timeout fails the test without stopping it; the code read is then STILL_ACTIVE (259).
  EXPECT_EQ(WaitForSingleObject(process_.hProcess, 30000), WAIT_OBJECT_0);
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

std::wstring Text(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 10000, &length)) {
    return L"<no answer>";
  }
  // WM_GETTEXT counts the terminator in the size it is given but not in its result: "abc" needs 4
  // and returns 3.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, 10000, &copied);
  text.resize(copied);
  return text;
}

std::wstring ClassName(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

}  // namespace app_test
