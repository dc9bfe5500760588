// The soak run of scripts/soak --windows: the real Windows program, started
// and driven from this other process as a user's tools drive it (window
// messages, tests/wine/program_window.h), calculates many times in a row; an
// invalid input's error box is read and closed with its OK button. Every
// report and every box is checked. After a warm-up and every 1000
// calculations it samples the program's memory (PagefileUsage, the private
// memory committed: under Wine PrivateUsage stays 0) and its windows (the
// top-level ones of its process, hidden ones included, and all of them with
// their descendants): a window left behind by each box would show there.
//
//   speed_soak_driver <speed.exe> [calculations] [warm-up] [mode]
//
// mode "alternate" (the default) alternates a valid input with an invalid
// one, so half of the calculations show an error box; "valid" runs valid
// inputs only, the baseline without error boxes. Prints a line per sample
// and a summary; exits with 1 if any calculation gave a wrong result.
// Expects the program in the Russian regional format (a decimal comma).
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "tests/wine/program_window.h"

namespace {

using program_window::Program;

// One calculation: the two texts typed and what the user must then see, the
// report or, for an error, the error box's message.
struct Calculation {
  const wchar_t* distance;
  const wchar_t* time;
  const wchar_t* shown;
};

// With a comma as decimal symbol. Neighbours differ in their reports, so the
// arrival of each report is seen.
const std::vector<Calculation> kValid = {
    {L"100", L"12,7", L"Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0,46 км/час"},
    {L"100", L"0,5", L"Дистанция: 100 м\rВремя: 0 мин 50 сек \rСкорость: 7,20 км/час"},
    {L"-100", L"1", L"Дистанция: -100 м\rВремя: 1 мин 0 сек \rСкорость: -6,00 км/час"},
    {L"100000", L"0,01", L"Дистанция: 100000 м\rВремя: 0 мин 1 сек \rСкорость: 3,6E05 км/час"},
};
const std::vector<Calculation> kInvalid = {
    {L"abc", L"12,7", L"'abc' is not a valid integer value."},
    {L"100", L"0", L"Floating point division by zero."},
    {L"100", L"12.7", L"'12.7' is not a valid floating point value."},
    {L"0", L"0", L"Invalid floating point operation."},
};

// The program's committed private memory, in kilobytes.
long long PagefileKilobytes(const Program& program) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(program.process.hProcess, &counters, sizeof counters)) return -1;
  return static_cast<long long>(counters.PagefileUsage / 1024);
}

struct WindowCount {
  const Program* program;
  int topLevel = 0;
  int all = 0;
};

BOOL CALLBACK CountDescendant(HWND /*window*/, LPARAM data) {
  ++reinterpret_cast<WindowCount*>(data)->all;
  return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM data) {
  auto* count = reinterpret_cast<WindowCount*>(data);
  if (!program_window::OwnedBy(window, *count->program)) return TRUE;
  ++count->topLevel;
  ++count->all;
  // Every descendant, however deep.
  EnumChildWindows(window, CountDescendant, data);
  return TRUE;
}

// The program's windows: top-level ones (hidden ones too), and all with their
// descendants.
WindowCount CountWindows(const Program& program) {
  WindowCount count{&program};
  EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&count));
  // Its thread's own list must hold the same top-level windows.
  WindowCount threads{&program};
  EnumThreadWindows(program.process.dwThreadId, CountTopLevel, reinterpret_cast<LPARAM>(&threads));
  if (threads.topLevel != count.topLevel) {
    program_window::Fail("EnumWindows finds " + std::to_string(count.topLevel) +
                         " top-level windows of the program, EnumThreadWindows " +
                         std::to_string(threads.topLevel));
  }
  return count;
}

struct Sample {
  long long pagefile = 0;
  WindowCount windows;
};

Sample Measure(const Program& program) {
  return {PagefileKilobytes(program), CountWindows(program)};
}

void PrintSample(long calculation, const Sample& sample, const char* note) {
  std::printf("%8ld calculations  PagefileUsage %8lld kB  windows %3d top-level, %3d in all%s\n",
              calculation, sample.pagefile, sample.windows.topLevel, sample.windows.all, note);
  std::fflush(stdout);
}

class Soak {
 public:
  explicit Soak(const Program& program) : program_(program) {}

  // Returns whether the calculation showed what it should.
  bool Check(long number, bool invalid) {
    const Calculation& calculation = invalid ? kInvalid[invalidCount_++ % kInvalid.size()]
                                             : kValid[validCount_++ % kValid.size()];
    const std::wstring before = program_window::Text(program_.report);
    program_window::Type(program_.distance, calculation.distance);
    program_window::Type(program_.time, calculation.time);
    program_window::Click(program_.calculate);
    std::wstring shown;
    bool right = false;
    if (invalid) {
      HWND box = nullptr;
      program_window::WaitFor(
          "the error box after «Вычислить»",
          [&] { return (box = program_window::ErrorBox(program_)) != nullptr; }, 1);
      shown = program_window::ErrorBoxMessage(box);
      right = shown == calculation.shown && program_window::Text(program_.report) == before;
      program_window::CloseErrorBox(box);
    } else {
      program_window::WaitFor(
          "the report to change after «Вычислить»",
          [&] {
            if (HWND box = program_window::ErrorBox(program_)) {
              shown = L"an error box: " + program_window::ErrorBoxMessage(box);
              program_window::CloseErrorBox(box);
              return true;
            }
            return program_window::Text(program_.report) != before;
          },
          1);
      if (shown.empty())
        shown = program_window::LineBreaksAsCr(program_window::Text(program_.report));
      right = shown == calculation.shown;
    }
    if (!right && ++wrong_ <= 10) {
      program_window::Say("wrong result at calculation " + std::to_string(number) + " (" +
                          program_window::Utf8(calculation.distance) + ", " +
                          program_window::Utf8(calculation.time) + "): \"" +
                          program_window::Printable(shown) + "\" instead of \"" +
                          program_window::Printable(calculation.shown) + "\"");
    }
    return right;
  }

  long Wrong() const { return wrong_; }

 private:
  const Program& program_;
  std::size_t validCount_ = 0;
  std::size_t invalidCount_ = 0;
  long wrong_ = 0;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2 || argc > 5) {
    std::fputs("usage: speed_soak_driver <speed.exe> [calculations] [warm-up] [mode]\n", stderr);
    return 2;
  }
  const long calculations = argc > 2 ? std::wcstol(argv[2], nullptr, 10) : 10000;
  const long warmUp = argc > 3 ? std::wcstol(argv[3], nullptr, 10) : 500;
  const bool alternate = argc <= 4 || std::wcscmp(argv[4], L"valid") != 0;
  if (calculations < 1 || warmUp < 1 || warmUp >= calculations) {
    std::fputs("speed_soak_driver: warm-up must be at least 1 and below the calculations\n",
               stderr);
    return 2;
  }
  Program program;
  program_window::Start(program, argv[1]);
  Soak soak(program);
  const Sample start = Measure(program);
  PrintSample(0, start, "  (the window shown)");
  Sample afterWarmUp;
  Sample last;
  const ULONGLONG began = GetTickCount64();
  for (long i = 1; i <= calculations; ++i) {
    soak.Check(i, alternate && i % 2 == 0);
    if (i == warmUp) {
      afterWarmUp = Measure(program);
      PrintSample(i, afterWarmUp, "  (end of warm-up)");
    } else if (i % 1000 == 0 || i == calculations) {
      last = Measure(program);
      PrintSample(i, last, "");
    }
  }
  const double seconds = static_cast<double>(GetTickCount64() - began) / 1000;
  const long boxes = alternate ? calculations / 2 : 0;
  std::printf("calculations: %ld, error boxes: %ld, wrong results: %ld, in %.0f s\n", calculations,
              boxes, soak.Wrong(), seconds);
  std::printf("growth after warm-up: %lld kB\n", last.pagefile - afterWarmUp.pagefile);
  std::printf("window growth after warm-up: %d top-level, %d in all\n",
              last.windows.topLevel - afterWarmUp.windows.topLevel,
              last.windows.all - afterWarmUp.windows.all);
  std::fflush(stdout);

  program_window::Click(program.finish);
  const DWORD code = program_window::ExitCode(program);
  program_window::End(program);
  if (code != 0) program_window::Fail("the program ended with code " + std::to_string(code));
  return soak.Wrong() == 0 ? 0 : 1;
}
