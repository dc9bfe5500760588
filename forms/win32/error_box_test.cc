// The Win32 error box's own: which box shows a message (the system's or the
// program's own), and how the program's own shows a long one.
#include "forms/win32/error_box.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/win32/application.h"
#include "forms/win32/testing/testing.h"

namespace {

using forms::testing::MessageBoxSeen;
using forms::testing::MessageBoxWatcher;

// The box's parts, its title and full stop, its modality and the focus
// after it are the library's rules (forms_test, on every port).

std::wstring Repeated(const std::wstring& piece, std::size_t length) {
  std::wstring text;
  while (text.size() < length) text += piece;
  text.resize(length);
  return text;
}

// Which box shows a message: the system's only for a text it cannot get
// wrong, the program's own, scrolling, for any other; and how the program's
// own shows it, as the system's box would a text that fits. (That every box
// lies within the screen's free area with its OK button and shows the whole
// text is the library's rule, tested on every port in forms_test.)
TEST(ErrorBoxTest, LongMessagesGoToTheProgramsOwnBox) {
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
    forms::win32::ShowErrorBox("speed", forms::win32::Narrow(message.text), nullptr);
    ASSERT_EQ(watcher.Seen().size(), 1u);
    const MessageBoxSeen& box = watcher.Seen().front();
    EXPECT_EQ(box.textClass, message.box == kOwn ? L"Edit" : L"Static");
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
