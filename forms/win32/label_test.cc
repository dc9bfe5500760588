// The Win32 port's label: its caption kept as set while the STATIC is given
// each line break as CR LF, the one break it shows, and "&" as text. (How a
// label shows its lines and takes its size is the library's rule, tested on
// every port in forms_test.)
#include <gtest/gtest.h>

#include <string>

#include "forms/label.h"
#include "forms/win32/natives.h"
#include "forms/win32/testing/testing.h"

namespace {

using forms::testing::Pump;
using forms::testing::WindowText;

class LabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent_ = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                              nullptr, nullptr);
    ASSERT_NE(parent_, nullptr);
  }
  void TearDown() override { DestroyWindow(parent_); }

  HWND parent_ = nullptr;
};

TEST_F(LabelTest, KeepsItsCaptionAndShowsEachLineBreakAsOne) {
  const struct {
    std::string caption;
    std::wstring shown;
  } cases[] = {
      {"Время: 12 мин 70 сек \rСкорость", L"Время: 12 мин 70 сек \r\nСкорость"},
      {"a\nb\r\nc", L"a\r\nb\r\nc"},
      {"a\r\rb", L"a\r\n\r\nb"},
      {"R&D", L"R&D"},
  };
  for (const auto& [caption, shown] : cases) {
    const auto label = forms::Internal::Make<forms::TLabel, forms::win32::Label>(parent_).first;
    label->SetCaption(caption);
    Pump();
    EXPECT_EQ(label->Caption(), caption);
    EXPECT_EQ(WindowText(forms::win32::Native(*label).Handle()), shown) << caption;
  }
}

}  // namespace
