// The rules every port shares: the error box's text, the application title
// and the scaling arithmetic.
#include "forms/common/rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace forms {
namespace {

// The bytes around "." in ASCII mark the boundary: "-" comes just before it and gains nothing, "/"
// just after it and gains a full stop. The fields are std::string with an explicit length for the
// NUL case, because a plain C string would end before that byte.
TEST(ErrorBoxTextTest, AddsAFullStopAfterACharacterAboveTheFullStop) {
  const struct {
    std::string message;
    std::string expected;
  } cases[] = {
      {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
      {"Floating point division by zero", "Floating point division by zero."},
      {"ends in a full stop.", "ends in a full stop."},
      {"ends in a space ", "ends in a space "},
      {"ends in a bang!", "ends in a bang!"},
      {"ends in a slash/", "ends in a slash/."},  // "/" follows "." in ASCII
      {"ends in a digit 7", "ends in a digit 7."},
      {"ends in a hyphen-", "ends in a hyphen-"},
      {"Дистанция", "Дистанция."},                   // Cyrillic, two bytes in UTF-8
      {"'\xF0\x9F\x98\x80'", "'\xF0\x9F\x98\x80'"},  // the apostrophe is below "."
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80."},     // a character beyond 16 bits
      {"", ""},
      {std::string("NUL\0", 4), std::string("NUL\0", 4)},  // NUL is below "."
  };
  for (const auto& [message, expected] : cases) {
    EXPECT_EQ(ErrorBoxText(message), expected) << message;
  }
}

// Each text is written with both a two-character and a one-character break. The result for "\n\r"
// pins down that only CR followed by LF is joined, and "\r" alone checks that looking ahead stops
// at the end of the text.
TEST(WithLineBreaksTest, WritesEveryLineBreakAsOne) {
  const struct {
    std::string text;
    std::string crLf;
    std::string lf;
  } cases[] = {
      {"a\rb", "a\r\nb", "a\nb"},
      {"a\nb", "a\r\nb", "a\nb"},
      {"a\r\nb", "a\r\nb", "a\nb"},
      {"a\n\rb", "a\r\n\r\nb", "a\n\nb"},  // LF CR is two breaks
      {"a\r\rb", "a\r\n\r\nb", "a\n\nb"},
      {"\r", "\r\n", "\n"},
      {"Время: 12 мин 70 сек \rСкорость", "Время: 12 мин 70 сек \r\nСкорость",
       "Время: 12 мин 70 сек \nСкорость"},
      {"none", "none", "none"},
      {"", "", ""},
  };
  for (const auto& [text, crLf, lf] : cases) {
    EXPECT_EQ(WithLineBreaks(text, "\r\n"), crLf);
    EXPECT_EQ(WithLineBreaks(text, "\n"), lf);
  }
}

// Lowers A to Z by adding 32 and returns everything else unchanged, so the expected titles do not
// depend on a locale or toolkit.
char32_t AsciiLower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; }

// "my.speed.exe" tells the first dot from the last one. ".hidden" is cut at index 0, which leaves
// an empty title and nothing to lower.
TEST(ApplicationTitleTest, CutsAtTheFirstDotAndLowersAllButTheFirst) {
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
    EXPECT_EQ(ApplicationTitle(fileName, AsciiLower), expected);
  }
}

TEST(ApplicationTitleTest, KeepsAtMost255Characters) {
  // The 300 letters before the dot exceed the limit, so the cut at the dot alone is not enough:
  // 255 remain, the first still a capital and 254 lowered.
  const std::u32string title = ApplicationTitle(std::u32string(300, U'A') + U".exe", AsciiLower);
  EXPECT_EQ(title, U"A" + std::u32string(254, U'a'));
}

// The lookup is exact and goes one way: a different case, a Liberation name or an empty name finds
// no twin.
TEST(MetricTwinTest, NamesTheLiberationTwinOfWindowsFonts) {
  EXPECT_EQ(MetricTwin("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(MetricTwin("Arial"), "Liberation Sans");
  EXPECT_EQ(MetricTwin("Courier New"), "Liberation Mono");
  EXPECT_EQ(MetricTwin("times new roman"), "");  // font names are matched as written
  EXPECT_EQ(MetricTwin("Liberation Serif"), "");
  EXPECT_EQ(MetricTwin(""), "");
}

// The four cases with 15, 144 and 96 move the minus sign between the arguments: an odd number of
// negative ones gives -23. For INT_MIN * 2 / 4 the product is -2^32, which an int cannot hold
// although the result, -2^30, fits.
TEST(MulDivTest, RoundsHalvesAwayFromZeroWithoutOverflow) {
  const struct {
    int number, numerator, denominator, expected;
  } cases[] = {
      {15, 120, 96, 19},  // 18.75
      {15, 144, 96, 23},  // 22.5, a half rounded up
      {17, 120, 96, 21},  // 21.25
      {-15, 144, 96, -23},
      {15, -144, 96, -23},
      {15, 144, -96, -23},
      {-15, -144, -96, -23},
      {0, 5, 7, 0},
      {1, 1, 2, 1},
      {-1, 1, 2, -1},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},  // the product needs 62 bits
      {INT_MIN, 2, 4, INT_MIN / 2},
  };
  for (const auto& [number, numerator, denominator, expected] : cases) {
    EXPECT_EQ(MulDiv(number, numerator, denominator), expected)
        << number << " * " << numerator << " / " << denominator;
  }
}

// Each expected width and height is the difference of two rounded edges, so it can differ by one
// from the rounded size.
TEST(ScaleBoundsTest, ScalesTheEdgesAndTheSizeFollows) {
  // At 20/17 the edges of Label1 go from 16, 40, 122, 57 to 18.82, 47.06,
  // 143.53, 67.06: 19, 47, 144, 67, so 125 x 20 where the size scaled alone
  // would give 124.7 x 20.
  EXPECT_EQ(ScaleBounds({16, 40, 106, 17}, 20, 17), (Bounds{19, 47, 125, 20}));
  // Edit1's edges 144 and 289 become 169.41 and 340: 171 wide, not 170.6.
  EXPECT_EQ(ScaleBounds({144, 40, 145, 25}, 20, 17), (Bounds{169, 47, 171, 29}));
  // With equal heights the ratio is 1 and rounding must change nothing.
  EXPECT_EQ(ScaleBounds({328, 176, 121, 25}, 17, 17), (Bounds{328, 176, 121, 25}));
  // The top and bottom edges 152 and 249 become 223.53 and 366.18, rounded to 224 and 366, so the
  // height is 142; scaling 97 alone would give 142.6 and round to 143.
  EXPECT_EQ(ScaleBounds({48, 152, 217, 97}, 25, 17), (Bounds{71, 224, 319, 142}));
}

}  // namespace
}  // namespace forms
