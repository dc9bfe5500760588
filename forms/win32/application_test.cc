// The Win32 port's application object: the decimal symbol of the user's
// regional settings, read at start and again whenever Windows says it may
// have changed.
#include <gtest/gtest.h>

#include "forms/application.h"
#include "forms/win32/natives.h"
#include "forms/win32/testing/testing.h"

namespace {

using forms::testing::DecimalSymbolSetting;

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
  SendMessageW(forms::win32::Native(*forms::Application).Handle(), WM_SETTINGCHANGE, 0, metrics);
  EXPECT_EQ(forms::Application->DecimalSeparator(), U',');

  SendMessageW(forms::win32::Native(*forms::Application).Handle(),
               RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  EXPECT_EQ(forms::Application->DecimalSeparator(), U'.');
}

}  // namespace
