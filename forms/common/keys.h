// The keys a form's controls give a meaning of their own, one table for every
// port: a port names the key it got and does what the table says, so that
// the same key does the same thing whatever the toolkit would do by itself;
// and the tab order those keys move the focus along.
#ifndef SPEED_FORMS_COMMON_KEYS_H_
#define SPEED_FORMS_COMMON_KEYS_H_

#include <cstddef>
#include <vector>

namespace forms {

// The keys the table speaks of, named alike on every port (the tests press
// them by these names too). Tab moves the focus through the form's tab order
// (the form's own rule, not a control's); Enter and the keypad's Enter are
// one key to a control.
enum class Key { kTab, kEnter, kKeypadEnter, kSpace, kEscape, kLeft, kRight, kUp, kDown };

// The controls that take keys.
enum class KeyTarget { kEditBox, kButton };

// What a key pressed in a control does.
enum class KeyAction {
  kNative,         // what the system's control does with it (typing, Space pressing a button)
  kNothing,        // nothing at all: no beep, no default button pressed, no dialog closed
  kClick,          // the button is pressed, as a click presses it
  kFocusNext,      // the focus goes to the next control in tab order, wrapping around
  kFocusPrevious,  // the focus goes to the previous one, wrapping around
};

// What `key` does in a control of kind `target` that has the focus:
//  - in an edit box, Enter and Esc do nothing: no button of the form is its
//    default or cancel button, and a single-line box would only beep;
//  - a focused button is the default one (and is drawn so; the form has no
//    default button of its own), so Enter presses it (Space does,
//    natively), and the arrow keys move the focus along the tab order, Right
//    and Down forward, Left and Up back, as in a group of buttons;
//  - every other key is the control's own.
constexpr KeyAction KeyActionOf(KeyTarget target, Key key) {
  switch (target) {
    case KeyTarget::kEditBox:
      switch (key) {
        case Key::kEnter:
        case Key::kKeypadEnter:
        case Key::kEscape:
          return KeyAction::kNothing;
        default:
          return KeyAction::kNative;
      }
    case KeyTarget::kButton:
      switch (key) {
        case Key::kEnter:
        case Key::kKeypadEnter:
          return KeyAction::kClick;
        case Key::kRight:
        case Key::kDown:
          return KeyAction::kFocusNext;
        case Key::kLeft:
        case Key::kUp:
          return KeyAction::kFocusPrevious;
        default:
          return KeyAction::kNative;
      }
  }
  return KeyAction::kNative;
}

// The stop that takes the focus when it moves on from `from` along the tab
// order `stops` (Tab, Shift+Tab, a button's arrows), forward or back,
// wrapping around. Only stops that can take the focus count
// (`canFocus(const Control&)`: shown, enabled); from a control that is not
// among them, such as none, the first or the last does. nullptr when no stop
// can take the focus.
template <class Control, class CanFocus>
Control* NextTabStop(const std::vector<Control*>& stops, const Control* from, bool forward,
                     CanFocus canFocus) {
  const std::size_t count = stops.size();
  std::size_t start = count;  // `from`'s place, where it counts
  for (std::size_t i = 0; i < count; ++i) {
    if (stops[i] == from && canFocus(*stops[i])) start = i;
  }
  for (std::size_t step = 1; step <= count; ++step) {
    std::size_t at = 0;
    if (start == count) {
      at = forward ? step - 1 : count - step;
    } else {
      at = forward ? (start + step) % count : (start + count - step) % count;
    }
    if (canFocus(*stops[at])) return stops[at];
  }
  return nullptr;
}

// Whether an edit box selects its whole text as it gets the focus: unless a
// click gave the focus (the caret goes where the click landed), so that a
// box tabbed into is typed over.
constexpr bool SelectsAllOnFocus(bool byClick) { return !byClick; }

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_KEYS_H_
