// The font put in place of a missing Windows font.
#include "forms/common/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace forms {
namespace {

// Besides the three pairs, covers names that give an empty result: other letter case, a family
// that is itself a twin, and an empty name.
TEST(MetricTwinTest, NamesTheLiberationTwinOfWindowsFonts) {
  EXPECT_EQ(MetricTwin("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(MetricTwin("Arial"), "Liberation Sans");
  EXPECT_EQ(MetricTwin("Courier New"), "Liberation Mono");
  EXPECT_EQ(MetricTwin("times new roman"), "");  // font names are matched as written
  EXPECT_EQ(MetricTwin("Liberation Serif"), "");
  EXPECT_EQ(MetricTwin(""), "");
}

// Which family a form's font asks for, given what the system has.
TEST(FamilyToUseTest, TakesTheTwinOnlyWhereTheFontIsMissingAndTheTwinIsNot) {
  // The installed list is all that the pretended system has; `why` is printed when a case fails.
  struct Case {
    const char* why;
    std::string_view family;
    std::vector<std::string_view> installed;
    std::string_view expected;
  };
  const Case cases[] = {
      {"the font itself, where the system has it",
       "Times New Roman",
       {"Times New Roman", "Liberation Serif"},
       "Times New Roman"},
      {"its twin, where only the twin is there",
       "Times New Roman",
       {"Liberation Serif"},
       "Liberation Serif"},
      {"the font again where neither is, for the system's own fallback",
       "Times New Roman",
       {"DejaVu Serif"},
       "Times New Roman"},
      {"a font without a twin, missing or not", "Tahoma", {"Liberation Sans"}, "Tahoma"},
      {"another font's twin is no stand-in", "Arial", {"Liberation Serif"}, "Arial"},
  };
  for (const Case& c : cases) {
    // Captures the current case by reference, which is enough because FamilyToUse calls it only
    // during the call below.
    const auto installed = [&](std::string_view name) {
      return std::find(c.installed.begin(), c.installed.end(), name) != c.installed.end();
    };
    // For "Arial" with only "Liberation Serif" installed, the twin looked for is "Liberation
    // Sans"; it is missing too, so "Arial" comes back.
    EXPECT_EQ(FamilyToUse(c.family, installed), c.expected) << c.why;
  }
}

}  // namespace
}  // namespace forms
