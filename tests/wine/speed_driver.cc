// Drives the installed program as a user would, from outside its process,
// through the window messages any Windows program answers: finds the window
// by its caption and its controls by class and order, types into the edit
// boxes, presses the buttons, reads the report and the error box, changes the
// decimal symbol in the regional settings, and ends the program with its
// «Завершить» button. Used by the end-to-end test under Wine (tests/wine/e2e).
//   speed_driver <speed.exe>
// Exits with 0 when every check passes; otherwise says which failed, or what
// it waited for, and exits with 1.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tests/wine/utf8.h"

namespace {

using wine_driver::Utf8;

constexpr std::wstring_view kCaption = L"Первая программа ЖРН";
constexpr std::wstring_view kReady = L"Программа готова к расчёту";
constexpr std::wstring_view kErrorCaption = L"speed";

// Every wait polls with this limit; Wine may take a few seconds to start a
// program in a fresh prefix.
constexpr DWORD kWaitMilliseconds = 30000;

// Control characters shown as escapes, so that a report's line breaks can be
// read in the log.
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
  std::fputs(("speed_driver: " + line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

[[noreturn]] void Fail(const std::string& why) {
  Say("FAILED: " + why);
  std::exit(1);
}

template <typename Condition>
void WaitFor(const std::string& what, Condition condition) {
  const ULONGLONG deadline = GetTickCount64() + kWaitMilliseconds;
  while (!condition()) {
    if (GetTickCount64() >= deadline) {
      Fail("gave up after " + std::to_string(kWaitMilliseconds / 1000) + " s waiting for " + what);
    }
    Sleep(50);
  }
}

std::wstring Text(HWND window) {
  // WM_GETTEXT crosses the process boundary by value; a timeout keeps a hung
  // program from hanging the driver too.
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) {
    Fail("the window does not answer WM_GETTEXTLENGTH");
  }
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, 5000, &copied)) {
    Fail("the window does not answer WM_GETTEXT");
  }
  text.resize(copied);
  return text;
}

// A STATIC control may show a lone CR as CRLF: both read as one line break.
std::wstring LineBreaksAsCr(std::wstring text) {
  for (std::size_t at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at)) {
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

// Window enumeration calls back with the system's calling convention, which
// on x86 is not the one lambdas have.
BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
  return TRUE;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  // In z-order, top first: the order the form creates its controls in.
  EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

std::vector<HWND> ChildrenOfClass(HWND parent, const wchar_t* name) {
  std::vector<HWND> found;
  for (HWND child : Children(parent)) {
    if (IsClass(child, name)) {
      found.push_back(child);
    }
  }
  return found;
}

struct Program {
  PROCESS_INFORMATION process{};
  HWND form = nullptr;
  HWND distance = nullptr;   // Edit1
  HWND time = nullptr;       // Edit2
  HWND calculate = nullptr;  // Button1, «Вычислить»
  HWND finish = nullptr;     // Button2, «Завершить»
  HWND report = nullptr;     // Label4
};

bool OwnedBy(HWND window, const Program& program) {
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  return id == program.process.dwProcessId;
}

bool Running(const Program& program) {
  return WaitForSingleObject(program.process.hProcess, 0) == WAIT_TIMEOUT;
}

HWND ButtonWithText(HWND form, std::wstring_view text) {
  for (HWND button : ChildrenOfClass(form, L"Button")) {
    if (Text(button) == text) {
      return button;
    }
  }
  Fail("no button «" + Utf8(text) + "» on the form");
}

void Start(Program& program, const std::wstring& path) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  std::wstring command = L"\"" + path + L"\"";
  if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &program.process)) {
    Fail("cannot start " + Utf8(path) + ": error " + std::to_string(GetLastError()));
  }
  WaitFor("the window «" + Utf8(kCaption) + "» to appear", [&] {
    if (!Running(program)) {
      Fail("the program ended before showing its window");
    }
    program.form = FindWindowW(nullptr, std::wstring(kCaption).c_str());
    return program.form != nullptr && OwnedBy(program.form, program) &&
           IsWindowVisible(program.form);
  });
  Say("the window «" + Utf8(kCaption) + "» is shown");

  const std::vector<HWND> edits = ChildrenOfClass(program.form, L"Edit");
  if (edits.size() != 2) {
    Fail("expected 2 edit boxes, found " + std::to_string(edits.size()));
  }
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
  if (program.report == nullptr) {
    Fail("no label with the report on the form");
  }
}

void Expect(const std::string& what, std::wstring_view actual, std::wstring_view expected) {
  if (actual != expected) {
    Fail(what + ": expected \"" + Printable(expected) + "\", got \"" + Printable(actual) + "\"");
  }
  Say(what + ": \"" + Printable(actual) + "\"");
}

void Type(HWND edit, const wchar_t* text) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                           5000, &result)) {
    Fail("an edit box does not answer WM_SETTEXT");
  }
}

// Posted, not sent: a click that opens the error box returns only when the
// box closes.
void Click(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

struct ErrorBoxSearch {
  const Program* program;
  HWND found;
};

BOOL CALLBACK FindErrorBox(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<ErrorBoxSearch*>(data);
  if (OwnedBy(window, *search->program) && IsClass(window, L"#32770") && IsWindowVisible(window) &&
      Text(window) == kErrorCaption) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

HWND ErrorBox(const Program& program) {
  ErrorBoxSearch search{&program, nullptr};
  EnumWindows(FindErrorBox, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void ExpectErrorBox(const Program& program, std::wstring_view message) {
  HWND box = nullptr;
  WaitFor("the error box (a #32770 dialog captioned \"speed\")",
          [&] { return (box = ErrorBox(program)) != nullptr; });
  std::wstring shown;
  for (HWND label : ChildrenOfClass(box, L"Static")) {
    if (const std::wstring text = Text(label); !text.empty()) {
      shown = text;
    }
  }
  Expect("the error box", shown, message);
  HWND ok = GetDlgItem(box, IDOK);
  if (ok == nullptr) {
    const std::vector<HWND> buttons = ChildrenOfClass(box, L"Button");
    if (buttons.empty()) {
      Fail("the error box has no button");
    }
    ok = buttons.front();
  }
  Click(ok);
  WaitFor("the error box to close after OK", [&] { return !IsWindow(box); });
}

// Each calculation here changes the report, so its arrival is seen; an error
// box instead of it fails at once, with its text.
void CalculateAndExpect(const Program& program, std::wstring_view expected) {
  const std::wstring before = Text(program.report);
  Click(program.calculate);
  WaitFor("the report to change after «Вычислить»", [&] {
    if (HWND box = ErrorBox(program)) {
      std::wstring shown;
      for (HWND label : ChildrenOfClass(box, L"Static")) {
        shown += Text(label);
      }
      Fail("an error box instead of the report: \"" + Printable(shown) + "\"");
    }
    return Text(program.report) != before;
  });
  Expect("the report", LineBreaksAsCr(Text(program.report)), expected);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: speed_driver <speed.exe>\n", stderr);
    return 2;
  }
  Program program;
  Start(program, argv[1]);

  Expect("Edit1 at start", Text(program.distance), L"100");
  Expect("Edit2 at start", Text(program.time), L"12,7");
  Expect("Label4 at start", Text(program.report), kReady);

  // The regional settings of ru_RU: a decimal comma.
  CalculateAndExpect(program, L"Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0,46 км/час");

  Type(program.distance, L"abc");
  Click(program.calculate);
  ExpectErrorBox(program, L"'abc' is not a valid integer value.");
  Type(program.distance, L"100");

  // A full stop chosen in the regional settings counts from the next
  // calculation, for reading the time and for writing the speed.
  if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L".")) {
    Fail("SetLocaleInfoW: error " + std::to_string(GetLastError()));
  }
  SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                      SMTO_ABORTIFHUNG, 5000, nullptr);
  Say("the decimal symbol is now \".\"");
  Type(program.time, L"12.7");
  CalculateAndExpect(program, L"Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0.46 км/час");

  Click(program.finish);
  WaitFor("the program to end after «Завершить»", [&] { return !Running(program); });
  DWORD code = 0;
  GetExitCodeProcess(program.process.hProcess, &code);
  if (code != 0) {
    Fail("the program ended with code " + std::to_string(code));
  }
  Say("the program ended with code 0");
  CloseHandle(program.process.hThread);
  CloseHandle(program.process.hProcess);
  return 0;
}
