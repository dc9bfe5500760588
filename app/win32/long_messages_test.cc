// The error box of speed.exe from outside, for messages of every shape a
// distance can give (a message of many lines cannot come from a one-line
// edit box: forms/win32/error_box_test.cc has it): the box lies within the free area of its screen
// with its OK button there too, shows the whole message, and opens within a limit that only catches
// a hang (how fast it opens is measured by scripts/bench-error-box).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/win32/started.h"

namespace {

using app_test::Started;

// A box opens within this, or the program hangs: 32,767 digits took 157 s
// when the box measured the text quadratically.
constexpr double kHangSeconds = 60;

constexpr wchar_t kInvalid[] = L"' is not a valid integer value.";

// The text without line breaks: a box may add its own where it wraps.
std::wstring Unbroken(std::wstring text) {
  std::erase(text, L'\r');
  std::erase(text, L'\n');
  return text;
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

std::wstring Repeated(const std::wstring& piece, std::size_t length) {
  std::wstring text;
  while (text.size() < length) text += piece;
  text.resize(length);
  return text;
}

TEST(LongMessagesTest, TheErrorBoxShowsTheWholeMessageWithinTheScreen) {
  struct Case {
    const char* name;
    std::wstring distance;
  };
  const Case cases[] = {
      {"a short word", L"abc"},
      {"one long word", std::wstring(5000, L'W')},
      {"long digits, at the edit box's limit", std::wstring(32767, L'7')},
      {"many short words", Repeated(L"слово ", 5000)},
      {"mixed scripts", Repeated(L"Скорость speed ταχύτητα سرعة מהירות 速度 ǹ̀ 😀 ", 4000)},
  };
  Started started;
  ASSERT_NE(started.Form(), nullptr);
  for (const Case& message : cases) {
    SCOPED_TRACE(message.name);
    DWORD_PTR set = 0;
    ASSERT_TRUE(SendMessageTimeoutW(started.Distance(), WM_SETTEXT, 0,
                                    reinterpret_cast<LPARAM>(message.distance.c_str()), SMTO_NORMAL,
                                    120000, &set));
    ASSERT_EQ(app_test::Text(started.Distance()), message.distance);
    PostMessageW(started.Calculate(), BM_CLICK, 0, 0);
    HWND box = nullptr;
    ASSERT_TRUE(app_test::PumpUntil(kHangSeconds, [&] { return (box = started.ErrorBox()); }))
        << "no error box within " << kHangSeconds << " s";

    RECT frame{};
    GetWindowRect(box, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
    EXPECT_TRUE(Inside(frame, monitor.rcWork))
        << "frame " << frame.left << "," << frame.top << " to " << frame.right << ","
        << frame.bottom << " beyond the free area to " << monitor.rcWork.right << ","
        << monitor.rcWork.bottom;
    HWND ok = GetDlgItem(box, IDOK);
    ASSERT_NE(ok, nullptr);
    RECT okFrame{};
    GetWindowRect(ok, &okFrame);
    EXPECT_TRUE(IsWindowVisible(ok));
    EXPECT_TRUE(Inside(okFrame, frame));
    EXPECT_TRUE(Inside(okFrame, monitor.rcWork));
    // The system's box and the program's own show the text in the control
    // of id 0xFFFF.
    EXPECT_EQ(Unbroken(app_test::Text(GetDlgItem(box, 0xFFFF))),
              Unbroken(L"'" + message.distance + kInvalid));

    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    ASSERT_TRUE(app_test::PumpUntil(30, [&] { return !IsWindow(box); }));
  }
}

}  // namespace
