// Scaling a form to the screen: the rounding ratio and a control's bounds.
#include "forms/common/scaling.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace forms {
namespace {

TEST(ScaleByRatioTest, RoundsHalvesAwayFromZeroWithoutOverflow) {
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
    EXPECT_EQ(ScaleByRatio(number, numerator, denominator), expected)
        << number << " * " << numerator << " / " << denominator;
  }
}

TEST(ScaleBoundsTest, ScalesTheEdgesAndTheSizeFollows) {
  // At 20/17 the edges of Label1 go from 16, 40, 122, 57 to 18.82, 47.06,
  // 143.53, 67.06: 19, 47, 144, 67, so 125 x 20 where the size scaled alone
  // would give 124.7 x 20.
  EXPECT_EQ(ScaleBounds({16, 40, 106, 17}, 20, 17), (Bounds{19, 47, 125, 20}));
  // Edit1's edges 144 and 289 become 169.41 and 340: 171 wide, not 170.6.
  EXPECT_EQ(ScaleBounds({144, 40, 145, 25}, 20, 17), (Bounds{169, 47, 171, 29}));
  EXPECT_EQ(ScaleBounds({328, 176, 121, 25}, 17, 17), (Bounds{328, 176, 121, 25}));
  EXPECT_EQ(ScaleBounds({48, 152, 217, 97}, 25, 17), (Bounds{71, 224, 319, 142}));
}

TEST(FontPixelHeightTest, ScalesTheCharacterHeightToTheScreensDensity) {
  const FormDescription form{.fontHeight = 15, .pixelsPerInch = 96, .textHeight = 17};
  const struct {
    int pixelsPerInch, expected;
  } cases[] = {{96, 15}, {120, 19}, {144, 23}, {192, 30}, {72, 11}};
  for (const auto& [pixelsPerInch, expected] : cases) {
    EXPECT_EQ(FontPixelHeight(form, pixelsPerInch), expected) << pixelsPerInch;
  }
}

TEST(PlacedBoundsTest, ScalesTheDesignedBoundsOnlyWhereTheTextHeightDiffers) {
  const FormDescription form{.fontHeight = 15, .pixelsPerInch = 96, .textHeight = 17};
  const struct {
    Bounds designed;
    int textHeight;
    Bounds expected;
  } cases[] = {
      {{16, 40, 106, 17}, 17, {16, 40, 106, 17}},
      {{16, 40, 106, 17}, 20, {19, 47, 125, 20}},
      {{144, 40, 145, 25}, 20, {169, 47, 171, 29}},
      {{48, 152, 217, 97}, 25, {71, 224, 319, 142}},
  };
  for (const auto& [designed, textHeight, expected] : cases) {
    EXPECT_EQ(PlacedBounds(form, designed, textHeight), expected) << textHeight;
  }
}

// The area the client must offer for the shown controls, whatever their
// order and overlap.
TEST(ControlsExtentTest, ReachesTheFarthestRightAndBottomEdges) {
  const struct {
    const char* why;
    std::vector<Bounds> shown;
    Size expected;
  } cases[] = {
      {"no control shown: nothing to scroll to", {}, {0, 0}},
      {"one control: its right and bottom edges", {{16, 40, 106, 17}}, {122, 57}},
      {"the edges may come from different controls",
       {{328, 176, 121, 25}, {48, 152, 217, 97}},
       {449, 249}},
      {"a control inside another adds nothing", {{0, 0, 100, 100}, {10, 10, 5, 5}}, {100, 100}},
      {"a control above or left of the origin never shrinks the area",
       {{-50, -20, 30, 10}},
       {0, 0}},
  };
  for (const auto& [why, shown, expected] : cases) {
    EXPECT_EQ(ControlsExtent(shown), expected) << why;
  }
}

}  // namespace
}  // namespace forms
