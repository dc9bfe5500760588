// The error box: its parts, its modality, and long messages kept within the
// screen's free area.
#include "forms/win32/error_box.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/testing/win32/testing.h"
#include "forms/win32/application.h"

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

// Whatever the message, the box lies within the free area of its screen with
// its OK button, and shows the whole text: the system's box only for a text
// it cannot get wrong, the program's own, scrolling, for any other.
TEST(ErrorBoxTest, LongMessagesStayWithinTheScreensFreeArea) {
  enum Box { kSystems, kOwn };
  struct Case {
    const char* name;
    std::wstring text;
    Box box;
  };
  std::wstring lines;
  for (int line = 1; line <= 300; ++line) lines += L"строка " + std::to_wstring(line) + L"\r";
  const Case cases[] = {
      {"a short message", L"'abc' is not a valid integer value.", kSystems},
      {"a few short lines, each kind of break", L"одна\rдве\nтри\r\nчетыре", kSystems},
      {"one long word", std::wstring(5000, L'W'), kOwn},
      {"one long Cyrillic word", std::wstring(5000, L'Ж'), kOwn},
      {"long digits", L"'" + std::wstring(32767, L'7') + L"' is not a valid integer value.", kOwn},
      {"many short words", Repeated(L"слово ", 5000), kOwn},
      {"a long word among short ones", L"Ошибка: " + std::wstring(3000, L'x') + L" конец", kOwn},
      {"many lines", lines, kOwn},
      {"mixed scripts", Repeated(L"Скорость speed ταχύτητα سرعة מהירות 速度 ǹ̀ 😀 ", 4000), kOwn},
      {"marks that combine with a space", Repeated(L"слово \u0301", 3000), kOwn},
      {"tabs", L"a\tb\tc", kOwn},
  };
  for (const Case& message : cases) {
    SCOPED_TRACE(message.name);
    MessageBoxWatcher watcher;
    forms::ShowErrorBox("speed", forms::win32::Narrow(message.text), nullptr);
    ASSERT_EQ(watcher.Seen().size(), 1u);
    const MessageBoxSeen& box = watcher.Seen().front();
    EXPECT_EQ(box.textClass, message.box == kOwn ? L"Edit" : L"Static");
    EXPECT_EQ(Unbroken(box.text), Unbroken(message.text)) << "every character is shown";
    EXPECT_TRUE(Inside(box.frame, box.workArea));
    EXPECT_TRUE(box.okVisible);
    EXPECT_TRUE(Inside(box.okFrame, box.frame));
    if (message.box != kOwn) continue;
    // Copied, the text is the message, its line breaks as CR LF.
    std::wstring given;
    for (std::size_t i = 0; i < message.text.size(); ++i) {
      if (message.text[i] == L'\r' || message.text[i] == L'\n') {
        given += L"\r\n";
        if (message.text[i] == L'\r' && i + 1 < message.text.size() && message.text[i + 1] == L'\n')
          ++i;
      } else {
        given += message.text[i];
      }
    }
    EXPECT_TRUE(box.copied == given)
        << "copied " << box.copied.size() << " characters of " << given.size();
    // Every line within the text's width: nothing cut off at the right.
    EXPECT_TRUE(box.linesFit);
    // Whole lines, and as many as fit: no band under the text; the scroll bar
    // there from the start when they do not all fit.
    const int height = box.textClient.bottom - box.textClient.top;
    if (box.textLines > 1) {
      ASSERT_GT(box.lineHeight, 0);
      EXPECT_EQ(height % box.lineHeight, 0) << height << " pixels for lines of " << box.lineHeight;
      const int shown = height / box.lineHeight;
      EXPECT_EQ(shown < box.textLines, (box.textStyle & WS_VSCROLL) != 0)
          << shown << " of " << box.textLines << " lines shown";
      if (shown >= box.textLines) {
        EXPECT_EQ(shown, box.textLines);
      }
      if ((box.textStyle & WS_VSCROLL) != 0) {
        // The bar follows the text.
        EXPECT_EQ(box.scrolledLine, 3);
        EXPECT_EQ(box.scrollPosition, box.scrolledLine);
      }
    }
  }
}

}  // namespace
