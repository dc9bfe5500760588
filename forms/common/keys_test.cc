// The key table every port follows.
#include "forms/common/keys.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

TEST(KeyActionOfTest, GivesEachKeyItsMeaningInEachControl) {
  const struct {
    const char* why;
    KeyTarget target;
    Key key;
    KeyAction expected;
  } cases[] = {
      {"Enter in a box presses no default button", KeyTarget::kEditBox, Key::kEnter,
       KeyAction::kNothing},
      {"the keypad's Enter is Enter", KeyTarget::kEditBox, Key::kKeypadEnter, KeyAction::kNothing},
      {"Esc in a box closes nothing", KeyTarget::kEditBox, Key::kEscape, KeyAction::kNothing},
      {"Space in a box is typed", KeyTarget::kEditBox, Key::kSpace, KeyAction::kNative},
      {"arrows in a box move the caret", KeyTarget::kEditBox, Key::kLeft, KeyAction::kNative},
      {"Tab is the form's", KeyTarget::kEditBox, Key::kTab, KeyAction::kNative},
      {"a focused button is the default one", KeyTarget::kButton, Key::kEnter, KeyAction::kClick},
      {"also by the keypad's Enter", KeyTarget::kButton, Key::kKeypadEnter, KeyAction::kClick},
      {"Space presses a button as the system does", KeyTarget::kButton, Key::kSpace,
       KeyAction::kNative},
      {"Right goes forward", KeyTarget::kButton, Key::kRight, KeyAction::kFocusNext},
      {"Down goes forward", KeyTarget::kButton, Key::kDown, KeyAction::kFocusNext},
      {"Left goes back", KeyTarget::kButton, Key::kLeft, KeyAction::kFocusPrevious},
      {"Up goes back", KeyTarget::kButton, Key::kUp, KeyAction::kFocusPrevious},
      {"Esc on a button is the system's", KeyTarget::kButton, Key::kEscape, KeyAction::kNative},
      {"Tab on a button is the form's", KeyTarget::kButton, Key::kTab, KeyAction::kNative},
  };
  for (const auto& [why, target, key, expected] : cases) {
    EXPECT_EQ(KeyActionOf(target, key), expected) << why;
  }
}

TEST(SelectsAllOnFocusTest, UnlessAClickGaveTheFocus) {
  EXPECT_TRUE(SelectsAllOnFocus(/*byClick=*/false));
  EXPECT_FALSE(SelectsAllOnFocus(/*byClick=*/true));
}

}  // namespace
}  // namespace forms
