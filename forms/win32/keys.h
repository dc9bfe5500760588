// Windows' keys by the names of the library's key table
// (forms/common/keys.h): as a key goes down (WM_KEYDOWN's virtual key) and as
// the character it types (WM_CHAR), for controls that meet it as one or the
// other.
#ifndef SPEED_FORMS_WIN32_KEYS_H_
#define SPEED_FORMS_WIN32_KEYS_H_

#include <optional>

#include "forms/common/keys.h"
#include "forms/win32/internal.h"

namespace forms::win32 {

// The key of a virtual-key code, whatever modifiers are held; none for a key
// the table does not speak of. Enter and the keypad's Enter share VK_RETURN,
// and are one key to a control.
inline std::optional<Key> KeyOfVirtualKey(WPARAM virtualKey) {
  switch (virtualKey) {
    case VK_TAB:
      return Key::kTab;
    case VK_RETURN:
      return Key::kEnter;
    case VK_SPACE:
      return Key::kSpace;
    case VK_ESCAPE:
      return Key::kEscape;
    case VK_LEFT:
      return Key::kLeft;
    case VK_RIGHT:
      return Key::kRight;
    case VK_UP:
      return Key::kUp;
    case VK_DOWN:
      return Key::kDown;
    default:
      return std::nullopt;
  }
}

// The key that typed the character `character`: Enter types a CR (an LF with
// Ctrl held), Esc types character 27, Tab a tab and Space a space.
inline std::optional<Key> KeyOfCharacter(WPARAM character) {
  switch (character) {
    case L'\r':
    case L'\n':
      return Key::kEnter;
    case 0x1B:
      return Key::kEscape;
    case L'\t':
      return Key::kTab;
    case L' ':
      return Key::kSpace;
    default:
      return std::nullopt;
  }
}

}  // namespace forms::win32

#endif  // SPEED_FORMS_WIN32_KEYS_H_
