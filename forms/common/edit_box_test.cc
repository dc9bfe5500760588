// What every port's edit box keeps of a text with line breaks, and its
// height.
#include "forms/common/edit_box.h"

#include <gtest/gtest.h>

#include <string_view>

namespace forms {
namespace {

TEST(EditBoxTest, KeepsTextUpToItsFirstLineBreak) {
  const struct {
    std::u16string_view text, kept;
  } cases[] = {
      {u"12,45", u"12,45"},
      {u"100\r\n200", u"100"},
      {u"100\n200", u"100"},
      {u"100\r200", u"100"},
      {u"\r\n100", u""},
      {u"1\t2 3\r", u"1\t2 3"},
      {u"Время\u2028x", u"Время\u2028x"},  // only CR and LF break a line
      {u"", u""},
  };
  for (const auto& [text, kept] : cases) {
    EXPECT_EQ(FirstLine(text), kept);
    // The same in the wide characters of Windows' API.
    const std::wstring wide(text.begin(), text.end());
    EXPECT_EQ(FirstLine(std::wstring_view(wide)), std::wstring(kept.begin(), kept.end()));
  }
}

TEST(EditBoxTest, IsTheTextHeightPlusItsFrameAndMarginsHigh) {
  const struct { int textHeight, height; } cases[] = {{17, 25}, {20, 28}, {26, 34}, {12, 20}};
  for (const auto& [textHeight, height] : cases) {
    EXPECT_EQ(EditHeight(textHeight), height) << textHeight;
  }
}

}  // namespace
}  // namespace forms
