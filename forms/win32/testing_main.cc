// The main of the Win32 port's test programs: GoogleTest within the one
// application object the forms need.
#include <gtest/gtest.h>

#include "forms/win32/application.h"
#include "forms/win32/testing.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  forms::TApplication application(argc, argv);
  forms::testing::FailOnUnexpectedMessageBoxes();
  return RUN_ALL_TESTS();
}
