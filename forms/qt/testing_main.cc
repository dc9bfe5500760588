// The main of the Qt port's GoogleTest programs: GoogleTest within the one
// application object the forms need.
#include <gtest/gtest.h>

#include "forms/application.h"
#include "forms/qt/testing.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  forms::TApplication application(argc, argv);
  forms::testing::FailOnUnexpectedErrorBoxes();
  return RUN_ALL_TESTS();
}
