// The application title from an executable's file name.
#include "forms/common/title.h"

#include <gtest/gtest.h>

#include <string>

namespace forms {
namespace {

// Leaves characters outside A to Z as they are, which keeps the expected titles independent of any
// toolkit's lower case.
char32_t AsciiLower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; }

// "SPEED.EXE" shows that the first capital survives while the rest are lowered; the empty results
// check names with no first character.
TEST(TitleForFileNameTest, CutsAtTheFirstDotAndLowersAllButTheFirst) {
  const struct {
    std::u32string fileName;
    std::u32string expected;
  } cases[] = {
      {U"speed.exe", U"speed"},
      {U"Speed.Exe", U"Speed"},
      {U"SPEED.EXE", U"Speed"},
      {U"speed", U"speed"},
      {U"my.speed.exe", U"my"},
      {U".hidden", U""},
      {U"", U""},
  };
  for (const auto& [fileName, expected] : cases) {
    EXPECT_EQ(TitleForFileName(fileName, AsciiLower), expected);
  }
}

TEST(TitleForFileNameTest, KeepsAtMost255Characters) {
  // The dot comes after 300 letters, so the length limit does the final cut.
  const std::u32string title = TitleForFileName(std::u32string(300, U'A') + U".exe", AsciiLower);
  EXPECT_EQ(title, U"A" + std::u32string(254, U'a'));
}

}  // namespace
}  // namespace forms
