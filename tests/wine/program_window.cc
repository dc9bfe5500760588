/*
 * Starts a program as a child process, finds its window and controls, and drives them through
 * window messages. Start fills the Program that most other functions read, so it comes first;
 * ExitCode needs the process handle, so it must come before End, which closes it. A failed step
 * goes to Fail, which exits this process, so callers check no results. Since Click only posts, its
 * effect has to be awaited, as CloseErrorBox does with WaitFor.
 */
#include "tests/wine/program_window.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace program_window {

namespace {

// Window enumeration calls back with the system's calling convention, which
// on x86 is not the one lambdas have.
BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
  return TRUE;
}

// The text must match exactly; with several matches the first in enumeration order is taken.
HWND ButtonWithText(HWND form, std::wstring_view text) {
  for (HWND button : ChildrenOfClass(form, L"Button")) {
    if (Text(button) == text) return button;
  }
  Fail("no button «" + Utf8(text) + "» on the form");
}

struct ErrorBoxSearch {
  const Program* program;
  HWND found;
};

BOOL CALLBACK FindErrorBox(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<ErrorBoxSearch*>(data);
  // The order of the tests matters: Text ends the driver if a window does not answer, so it is
  // reached only for a visible dialog of the program's own process.
  if (OwnedBy(window, *search->program) && IsClass(window, L"#32770") && IsWindowVisible(window) &&
      Text(window) == kErrorCaption) {
    search->found = window;
    // FALSE stops the enumeration at the first match.
    return FALSE;
  }
  return TRUE;
}

// This program's file name without its folder and extension.
std::string OwnName() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring_view name(path);
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
  // name.
  name = name.substr(name.find_last_of(L"\\/") + 1);
  return Utf8(name.substr(0, name.rfind(L'.')));
}

}  // namespace

std::string Printable(std::wstring_view text) {
  std::wstring shown;
  for (const wchar_t c : text) {
    if (c == L'\r') {
      shown += L"\\r";
    } else if (c == L'\n') {
      shown += L"\\n";
    } else {
      shown += c;
    }
  }
  return Utf8(shown);
}

void Say(const std::string& line) {
  std::fputs((OwnName() + ": " + line + "\n").c_str(), stdout);
  // Redirected output is buffered; flushing lets a log show each line as it happens.
  std::fflush(stdout);
}

void Fail(const std::string& why) {
  Say("FAILED: " + why);
  std::exit(1);
}

std::wstring Text(HWND window) {
  // WM_GETTEXT crosses the process boundary by value; a timeout keeps a hung
  // program from hanging the driver too.
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) {
    Fail("the window does not answer WM_GETTEXTLENGTH");
  }
  // WM_GETTEXT counts the terminating null in the buffer size but not in its result, so the buffer
  // gets one character more and the resize below cuts it off.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, 5000, &copied)) {
    Fail("the window does not answer WM_GETTEXT");
  }
  text.resize(copied);
  return text;
}

std::wstring LineBreaksAsCr(std::wstring text) {
  for (std::size_t at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at)) {
    // Only the LF goes: "a\r\nb" becomes "a\rb".
    text.erase(at + 1, 1);
  }
  return text;
}

std::wstring ClassName(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

bool IsClass(HWND window, const wchar_t* name) {
  return lstrcmpiW(ClassName(window).c_str(), name) == 0;
}

std::vector<HWND> ChildrenOfClass(HWND parent, const wchar_t* name) {
  std::vector<HWND> children;
  // The enumeration also descends into children of children, so nested controls are found too.
  EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&children));
  std::vector<HWND> found;
  for (HWND child : children) {
    if (IsClass(child, name)) found.push_back(child);
  }
  return found;
}

bool OwnedBy(HWND window, const Program& program) {
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  return id == program.process.dwProcessId;
}

bool Running(const Program& program) {
  // A zero timeout only polls the process handle, without waiting.
  return WaitForSingleObject(program.process.hProcess, 0) == WAIT_TIMEOUT;
}

void Start(Program& program, const std::wstring& path) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // The quotes keep a path with spaces together as one argument. CreateProcessW may write to the
  // command line, so it needs a modifiable buffer.
  std::wstring command = L"\"" + path + L"\"";
  if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &program.process)) {
    Fail("cannot start " + Utf8(path) + ": error " + std::to_string(GetLastError()));
  }
  WaitFor("the window «" + Utf8(kCaption) + "» to appear", [&] {
    // Checked on each poll, so a program that dies early fails at once instead of after the full
    // wait.
    if (!Running(program)) Fail("the program ended before showing its window");
    program.form = FindWindowW(nullptr, std::wstring(kCaption).c_str());
    // The caption search covers all processes, so a window found by it counts only if this program
    // owns it.
    return program.form != nullptr && OwnedBy(program.form, program) &&
           IsWindowVisible(program.form);
  });
  Say("the window «" + Utf8(kCaption) + "» is shown");

  const std::vector<HWND> edits = ChildrenOfClass(program.form, L"Edit");
  // The two boxes are told apart by order alone, so the count is checked before indexing.
  if (edits.size() != 2) Fail("expected 2 edit boxes, found " + std::to_string(edits.size()));
  program.distance = edits[0];
  program.time = edits[1];
  program.calculate = ButtonWithText(program.form, L"Вычислить");
  program.finish = ButtonWithText(program.form, L"Завершить");
  for (HWND label : ChildrenOfClass(program.form, L"Static")) {
    const std::wstring text = Text(label);
    if (text.starts_with(L"Программа готова") || text.starts_with(L"Дистанция")) {
      program.report = label;
    }
  }
  if (program.report == nullptr) Fail("no label with the report on the form");
}

DWORD ExitCode(const Program& program) {
  // A running process would report STILL_ACTIVE (259) as its code, so the end is awaited first.
  WaitFor("the program to end", [&] { return !Running(program); });
  DWORD code = 0;
  GetExitCodeProcess(program.process.hProcess, &code);
  return code;
}

void End(Program& program) {
  if (program.process.hProcess == nullptr) return;
  if (Running(program)) {
    TerminateProcess(program.process.hProcess, 99);
    // TerminateProcess returns before the process is gone.
    WaitForSingleObject(program.process.hProcess, kWaitMilliseconds);
  }
  CloseHandle(program.process.hThread);
  CloseHandle(program.process.hProcess);
  // Clearing the handles makes a second End return at its first line.
  program.process = {};
}

void Type(HWND edit, const wchar_t* text) {
  DWORD_PTR result = 0;
  // Sent, not posted: the new text is in place before a later Click is handled.
  if (!SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                           5000, &result)) {
    Fail("an edit box does not answer WM_SETTEXT");
  }
}

void Click(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

HWND ErrorBox(const Program& program) {
  ErrorBoxSearch search{&program, nullptr};
  EnumWindows(FindErrorBox, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::wstring ErrorBoxMessage(HWND box) {
  std::wstring shown;
  for (HWND label : ChildrenOfClass(box, L"Static")) {
    // Empty labels, such as a message box's icon, are skipped.
    if (std::wstring text = Text(label); !text.empty()) shown = std::move(text);
  }
  return shown;
}

void CloseErrorBox(HWND box) {
  HWND ok = GetDlgItem(box, IDOK);
  if (ok == nullptr) {
    const std::vector<HWND> buttons = ChildrenOfClass(box, L"Button");
    if (buttons.empty()) Fail("the error box has no button");
    ok = buttons.front();
  }
  Click(ok);
  // Polls every millisecond instead of the default 50, so the return closely follows the closing.
  WaitFor(
      "the error box to close after OK", [&] { return !IsWindow(box); }, 1);
}

}  // namespace program_window
