// The font put in place of a missing Windows font.
#include "forms/common/fonts.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

TEST(MetricTwinTest, NamesTheLiberationTwinOfWindowsFonts) {
  EXPECT_EQ(MetricTwin("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(MetricTwin("Arial"), "Liberation Sans");
  EXPECT_EQ(MetricTwin("Courier New"), "Liberation Mono");
  EXPECT_EQ(MetricTwin("times new roman"), "");  // font names are matched as written
  EXPECT_EQ(MetricTwin("Liberation Serif"), "");
  EXPECT_EQ(MetricTwin(""), "");
}

}  // namespace
}  // namespace forms
