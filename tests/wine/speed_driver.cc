// Drives the installed program as a user would, from outside its process,
// through the window messages any Windows program answers: finds the window
// by its caption and its controls by class and order, types into the edit
// boxes, presses the buttons, reads the report and the error box, changes the
// decimal symbol in the regional settings, and ends the program with its
// «Завершить» button. Used by the end-to-end test under Wine (tests/wine/e2e).
// Each drive starts from the decimal symbol of the user's locale as the
// locale itself gives it, whatever an earlier drive in the same Wine prefix
// chose, and leaves that symbol when it passes.
//   speed_driver <speed.exe>
// Exits with 0 when every check passes; otherwise says which failed, or what
// it waited for, and exits with 1.
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "tests/wine/program_window.h"

namespace {

using program_window::Click;
using program_window::Fail;
using program_window::Printable;
using program_window::Program;
using program_window::Say;
using program_window::Text;
using program_window::Type;
using program_window::WaitFor;

void Expect(const std::string& what, std::wstring_view actual, std::wstring_view expected) {
  if (actual != expected) {
    Fail(what + ": expected \"" + Printable(expected) + "\", got \"" + Printable(actual) + "\"");
  }
  Say(what + ": \"" + Printable(actual) + "\"");
}

void ExpectErrorBox(const Program& program, std::wstring_view message) {
  HWND box = nullptr;
  WaitFor("the error box (a #32770 dialog captioned \"speed\")",
          [&] { return (box = program_window::ErrorBox(program)) != nullptr; });
  Expect("the error box", program_window::ErrorBoxMessage(box), message);
  program_window::CloseErrorBox(box);
}

// Each calculation here changes the report, so its arrival is seen; an error
// box instead of it fails at once, with its text.
void CalculateAndExpect(const Program& program, std::wstring_view expected) {
  const std::wstring before = Text(program.report);
  Click(program.calculate);
  WaitFor("the report to change after «Вычислить»", [&] {
    if (HWND box = program_window::ErrorBox(program)) {
      Fail("an error box instead of the report: \"" +
           Printable(program_window::ErrorBoxMessage(box)) + "\"");
    }
    return Text(program.report) != before;
  });
  Expect("the report", program_window::LineBreaksAsCr(Text(program.report)), expected);
}

// The decimal symbol of the user's locale, without the user's own choice of
// one in the regional settings.
std::wstring LocaleDecimalSymbol() {
  wchar_t symbol[8] = {};
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL | LOCALE_NOUSEROVERRIDE, symbol, 8) ==
      0) {
    Fail("GetLocaleInfoW: error " + std::to_string(GetLastError()));
  }
  return symbol;
}

// Chooses `symbol` as the decimal symbol in the regional settings and tells
// every top-level window, as the regional settings' dialog does.
void ChooseDecimalSymbol(const std::wstring& symbol) {
  if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol.c_str())) {
    Fail("SetLocaleInfoW: error " + std::to_string(GetLastError()));
  }
  SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                      SMTO_ABORTIFHUNG, 5000, nullptr);
  Say("the decimal symbol is now \"" + Printable(symbol) + "\"");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: speed_driver <speed.exe>\n", stderr);
    return 2;
  }
  const std::wstring locale_symbol = LocaleDecimalSymbol();
  ChooseDecimalSymbol(locale_symbol);
  Program program;
  program_window::Start(program, argv[1]);

  Expect("Edit1 at start", Text(program.distance), L"100");
  Expect("Edit2 at start", Text(program.time), L"12,7");
  Expect("Label4 at start", Text(program.report), program_window::kReady);

  // The regional settings of ru_RU: a decimal comma.
  CalculateAndExpect(program, L"Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0,46 км/час");

  Type(program.distance, L"abc");
  Click(program.calculate);
  ExpectErrorBox(program, L"'abc' is not a valid integer value.");
  Type(program.distance, L"100");

  // A full stop chosen in the regional settings counts from the next
  // calculation, for reading the time and for writing the speed.
  ChooseDecimalSymbol(L".");
  Type(program.time, L"12.7");
  CalculateAndExpect(program, L"Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0.46 км/час");

  Click(program.finish);
  const DWORD code = program_window::ExitCode(program);
  program_window::End(program);
  if (code != 0) {
    Fail("the program ended with code " + std::to_string(code));
  }
  Say("the program ended with code 0");
  ChooseDecimalSymbol(locale_symbol);
  return 0;
}
