// The error box: its parts, its modality, and long messages kept within the
// screen's free area.
#include "forms/win32/error_box.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/win32/application.h"
#include "forms/win32/testing.h"

namespace {

using forms::testing::MessageBoxSeen;
using forms::testing::MessageBoxWatcher;

// The text a box showed, without the line breaks it was given to keep
// within the screen.
std::wstring Unbroken(std::wstring text) {
  std::erase(text, L'\r');
  std::erase(text, L'\n');
  return text;
}

TEST(ErrorBoxTest, ShowsTheTextWithTheStopIconAndOneOkButton) {
  MessageBoxWatcher watcher;
  forms::ShowErrorBox("заголовок", "Сообщение & <b>не разметка</b>.", nullptr);
  ASSERT_EQ(watcher.Seen().size(), 1u);
  const MessageBoxSeen& box = watcher.Seen().front();
  EXPECT_EQ(box.caption, L"заголовок");
  EXPECT_EQ(box.text, L"Сообщение & <b>не разметка</b>.");
  EXPECT_EQ(box.icon, LoadIconW(nullptr, IDI_HAND));
  EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
}

TEST(ErrorBoxTest, IsModalOverItsOwnerAndGivesTheFocusBack) {
  HWND owner = CreateWindowExW(0, L"Static", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10,
                               300, 200, nullptr, nullptr, nullptr, nullptr);
  HWND edit = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 10, 10, 100, 25, owner,
                              nullptr, nullptr, nullptr);
  forms::testing::Activate(owner);
  SetFocus(edit);
  MessageBoxWatcher watcher;
  forms::ShowErrorBox("t", "m", owner);
  ASSERT_EQ(watcher.Seen().size(), 1u);
  EXPECT_EQ(watcher.Seen().front().owner, owner);
  EXPECT_FALSE(watcher.Seen().front().ownerEnabled);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetFocus(), edit);
  DestroyWindow(owner);
}

TEST(ErrorBoxTest, TheApplicationAddsTheFullStopAndItsTitle) {
  struct Case {
    const char* message;
    const wchar_t* shown;
  };
  const Case cases[] = {{"Ошибка", L"Ошибка."}, {"Done.", L"Done."}, {"Why!", L"Why!"}, {"", L""}};
  for (const Case& error : cases) {
    MessageBoxWatcher watcher;
    forms::Application->ShowException(error.message);
    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_EQ(watcher.Seen().front().text, error.shown);
    EXPECT_EQ(watcher.Seen().front().caption, forms::win32::Widen(forms::Application->Title()));
  }
}

TEST(ErrorBoxTest, LongMessagesStayWithinTheScreensFreeArea) {
  struct Case {
    const char* name;
    std::wstring text;
  };
  std::wstring words;
  while (words.size() < 5000) words += L"слово word ";
  const Case cases[] = {
      {"one long word", std::wstring(5000, L'W')},
      {"one long Cyrillic word", std::wstring(5000, L'Ж')},
      {"many words", words},
      {"a long word among short ones", L"Ошибка: " + std::wstring(3000, L'x') + L" конец"},
  };
  for (const Case& message : cases) {
    SCOPED_TRACE(message.name);
    MessageBoxWatcher watcher;
    forms::ShowErrorBox("speed", forms::win32::Narrow(message.text), nullptr);
    ASSERT_EQ(watcher.Seen().size(), 1u);
    const MessageBoxSeen& box = watcher.Seen().front();
    EXPECT_EQ(Unbroken(box.text), Unbroken(message.text)) << "every character is shown";
    EXPECT_GE(box.frame.left, box.workArea.left);
    EXPECT_GE(box.frame.top, box.workArea.top);
    EXPECT_LE(box.frame.right, box.workArea.right);
    EXPECT_LE(box.frame.bottom, box.workArea.bottom);
  }
}

}  // namespace
