// The key table every port follows.
#include "forms/common/keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace forms {
namespace {

TEST(KeyActionOfTest, GivesEachKeyItsMeaningInEachControl) {
  // The target matters as much as the key: Enter gives kNothing in an edit box but kClick on a
  // button. Tab falls to the default branch in both, hence kNative.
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

// Where the focus goes along a tab order of five stops, of which some cannot
// take it (hidden or disabled).
TEST(NextTabStopTest, WrapsAroundAndSkipsStopsThatCannotTakeTheFocus) {
  // NextTabStop is a template that asks nothing of a stop but what `canFocus` reads, so a bare
  // flag will do for a control.
  struct Stop {
    bool canFocus;
  };
  Stop stops[5] = {{true}, {true}, {false}, {true}, {true}};
  const std::vector<Stop*> order = {&stops[0], &stops[1], &stops[2], &stops[3], &stops[4]};
  const auto canFocus = [](const Stop& stop) { return stop.canFocus; };
  const Stop* none = nullptr;
  // From stop 1 forward, step 1 lands on 2, which is refused, and step 2 on 3. From stop 0 back,
  // (0 + 5 - 1) % 5 gives 4. Stop 2 cannot take the focus, so it does not count as a start, and
  // the search begins at stop 0 rather than at 3.
  const struct {
    const char* why;
    const Stop* from;
    bool forward;
    const Stop* expected;
  } cases[] = {
      {"forward to the next", &stops[0], true, &stops[1]},
      {"back to the previous", &stops[1], false, &stops[0]},
      {"over a stop that cannot take the focus", &stops[1], true, &stops[3]},
      {"and back over it", &stops[3], false, &stops[1]},
      {"from the last round to the first", &stops[4], true, &stops[0]},
      {"from the first back to the last", &stops[0], false, &stops[4]},
      {"from none, the first", none, true, &stops[0]},
      {"from none backwards, the last", none, false, &stops[4]},
      {"from a stop that cannot take it, as from none", &stops[2], true, &stops[0]},
  };
  for (const auto& [why, from, forward, expected] : cases) {
    EXPECT_EQ(NextTabStop(order, from, forward, canFocus), expected) << why;
  }
}

TEST(NextTabStopTest, StaysOnTheOnlyStopAndFindsNoneWhereNoneCanTakeTheFocus) {
  struct Stop {
    bool canFocus;
  };
  Stop stops[2] = {{false}, {true}};
  std::vector<Stop*> order = {&stops[0], &stops[1]};
  const auto canFocus = [](const Stop& stop) { return stop.canFocus; };
  // With two stops and a start of 1, step 1 tries stop 0, which is refused, and step 2 comes round
  // to stop 1 itself. The search therefore has to run for as many steps as there are stops.
  EXPECT_EQ(NextTabStop(order, &stops[1], true, canFocus), &stops[1]);
  EXPECT_EQ(NextTabStop(order, &stops[1], false, canFocus), &stops[1]);
  // `order` holds pointers, so the change is seen without building it again. Now no stop counts as
  // the start, both are tried and refused, and the result is null.
  stops[1].canFocus = false;
  EXPECT_EQ(NextTabStop(order, &stops[1], true, canFocus), nullptr);
  // The cast gives the null a pointer type, as the template cannot deduce Control from a bare
  // nullptr. With no stops neither loop runs, so no remainder by zero is taken.
  EXPECT_EQ(NextTabStop(std::vector<Stop*>(), static_cast<const Stop*>(nullptr), true, canFocus),
            nullptr);
}

TEST(SelectsAllOnFocusTest, UnlessAClickGaveTheFocus) {
  EXPECT_TRUE(SelectsAllOnFocus(/*byClick=*/false));
  EXPECT_FALSE(SelectsAllOnFocus(/*byClick=*/true));
}

}  // namespace
}  // namespace forms
