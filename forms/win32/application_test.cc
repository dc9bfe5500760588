// The Win32 port's application object and labels: the decimal symbol of the
// user's regional settings, read at start and again whenever Windows says it
// may have changed, and a label's caption kept as set while the control shows
// each line break as one.
#include <gtest/gtest.h>

#include <string>

#include "forms/application.h"
#include "forms/label.h"
#include "forms/win32/internal.h"
#include "forms/win32/testing.h"

namespace {

using forms::testing::DecimalSymbolSetting;
using forms::testing::Pump;
using forms::testing::WindowText;

TEST(DecimalSeparatorTest, IsTheUsersSymbolWhenItIsOneCharacter) {
  const struct {
    const wchar_t* symbol;
    char32_t expected;
  } cases[] = {
      {L",", U','},   {L".", U'.'}, {L"\u066B", U'\u066B'},  // the Arabic decimal separator
      {L"ab", U'.'},                                         // longer than one character
      {L",,,", U'.'},
  };
  for (const auto& [symbol, expected] : cases) {
    const DecimalSymbolSetting setting(symbol);
    EXPECT_EQ(forms::Application->DecimalSeparator(), expected) << forms::win32::Narrow(symbol);
  }
}

// A change of the settings counts once Windows announces it, for the area of
// the regional settings, or when the task bar is made anew (after
// Explorer restarted, say, when announcements may have been missed).
TEST(DecimalSeparatorTest, IsReadAgainOnlyWhenWindowsSaysItMayHaveChanged) {
  const DecimalSymbolSetting comma(L",");
  // Changed as another program would, without telling this one.
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L"."));
  EXPECT_EQ(forms::Application->DecimalSeparator(), U',');

  const auto metrics = reinterpret_cast<LPARAM>(L"WindowMetrics");
  SendMessageW(forms::Application->Handle(), WM_SETTINGCHANGE, 0, metrics);
  EXPECT_EQ(forms::Application->DecimalSeparator(), U',');

  SendMessageW(forms::Application->Handle(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  EXPECT_EQ(forms::Application->DecimalSeparator(), U'.');
}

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
    forms::TLabel label(parent_);
    label.SetCaption(caption);
    Pump();
    EXPECT_EQ(label.Caption(), caption);
    EXPECT_EQ(WindowText(label.Handle()), shown) << caption;
  }
}

TEST_F(LabelTest, SelfSizingGrowsWithEachLineAndFixedKeepsItsBox) {
  forms::TLabel one(parent_);
  one.SetCaption("line");
  forms::TLabel three(parent_);
  three.SetCaption("line\rline\rline");
  EXPECT_EQ(three.BoundsRect().width, one.BoundsRect().width);
  EXPECT_GE(three.BoundsRect().height, 3 * one.BoundsRect().height - 2);

  forms::TLabel fixed(parent_, true);
  fixed.SetAutoSize(false);
  fixed.SetBounds({48, 152, 217, 97});
  fixed.SetCaption("line\rline\rline\rline\rline\rline\rline\rline\rline\rline");
  EXPECT_EQ(fixed.BoundsRect(), (forms::Bounds{48, 152, 217, 97}));
}

}  // namespace
