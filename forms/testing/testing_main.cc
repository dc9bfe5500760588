// The main of the GoogleTest programs of forms, on every port that runs them:
// GoogleTest within the one application object the forms need, with no
// error box left waiting for a user.
#include <gtest/gtest.h>

#include "forms/application.h"
#include "forms/testing/screen_user.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  forms::TApplication application(argc, argv);
  forms::testing::FailOnUnexpectedErrorBoxes();
  return RUN_ALL_TESTS();
}
