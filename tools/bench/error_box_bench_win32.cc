// Click-to-box on Windows (scripts/bench-error-box): the time from a click
// on «Вычислить» to the error box on the screen, for distances of 1,000,
// 10,000 and 32,767 digits (the edit box's limit), measured from outside the
// program as a user meets it. Each distance gives the message "'<digits>' is
// not a valid integer value.".
//
//   bench_error_box <speed.exe> [runs] [lengths...]
//
// For each length, the program (started once) gets the distance by
// WM_SETTEXT and shows it, the button is clicked (BM_CLICK, posted), and the clock runs
// until the program's error box (a dialog captioned "speed") is visible and its thread
// answers a message, which it does from the box's own message loop, once
// the box is built and shown. The box is then closed with OK. Prints one line
// per length: the median, the fastest and the slowest of `runs` (default 5)
// clicks, in milliseconds. A box that has not appeared after 600 s ends the
// run, and the program, with exit code 1.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/wine/program_window.h"

namespace {

using program_window::Program;
constexpr DWORD kLimitMilliseconds = 600000;

// The program being measured, ended should the run fail.
Program* measured = nullptr;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "bench_error_box: %s\n", what);
  if (measured != nullptr) program_window::End(*measured);
  std::exit(1);
}

double Seconds() {
  LARGE_INTEGER frequency;
  LARGE_INTEGER counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// One click: the seconds until the box is on the screen and answering.
double ClickToBox(const Program& program) {
  const double start = Seconds();
  PostMessageW(program.calculate, BM_CLICK, 0, 0);
  const ULONGLONG deadline = GetTickCount64() + kLimitMilliseconds;
  HWND box = nullptr;
  while ((box = program_window::ErrorBox(program)) == nullptr ||
         !SendMessageTimeoutW(box, WM_NULL, 0, 0, SMTO_NORMAL, 1000, nullptr)) {
    if (GetTickCount64() > deadline) Fail("no error box within 600 s");
    Sleep(1);
  }
  const double seconds = Seconds() - start;
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
  while (IsWindow(box)) {
    if (GetTickCount64() > deadline) Fail("the error box did not close");
    Sleep(10);
  }
  return seconds;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fputs("usage: bench_error_box <speed.exe> [runs] [lengths...]\n", stderr);
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, _wtoi(argv[2])) : 5;
  std::vector<int> lengths;
  for (int i = 3; i < argc; ++i) lengths.push_back(_wtoi(argv[i]));
  if (lengths.empty()) lengths = {1000, 10000, 32767};
  Program program;
  program_window::Start(program, argv[1]);
  measured = &program;
  std::printf("%-10s %12s %12s %12s\n", "digits", "median ms", "fastest ms", "slowest ms");
  for (const int length : lengths) {
    const std::wstring digits(static_cast<std::size_t>(length), L'7');
    program_window::Type(program.distance, digits.c_str());
    // The edit box lays out and paints its new text once the program is
    // idle: that is the paste's cost, not the box's, and is over before the
    // first click (the program answers a message only when done painting).
    Sleep(500);
    SendMessageTimeoutW(program.form, WM_NULL, 0, 0, SMTO_NORMAL, kLimitMilliseconds, nullptr);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) times.push_back(ClickToBox(program) * 1000);
    std::sort(times.begin(), times.end());
    std::printf("%-10d %12.1f %12.1f %12.1f\n", length, times[times.size() / 2], times.front(),
                times.back());
    std::fflush(stdout);
  }
  PostMessageW(program.form, WM_CLOSE, 0, 0);
  program_window::ExitCode(program);
  program_window::End(program);
  return 0;
}
