// The browser's keys by the names of the library's key table
// (forms/common/keys.h).
#ifndef SPEED_FORMS_WEB_KEYS_H_
#define SPEED_FORMS_WEB_KEYS_H_

#include <emscripten/val.h>

#include <optional>
#include <string>

#include "forms/common/keys.h"

namespace forms {

// The key of `event` (a KeyboardEvent) as the table names it, whatever
// modifiers are held; none for a key the table does not speak of. The
// keypad's Enter is told apart by its place on the keyboard (code).
inline std::optional<Key> FormKey(const emscripten::val& event) {
  const std::string key = event["key"].as<std::string>();
  if (key == "Tab") return Key::kTab;
  if (key == "Enter") {
    return event["code"].as<std::string>() == "NumpadEnter" ? Key::kKeypadEnter : Key::kEnter;
  }
  if (key == " ") return Key::kSpace;
  if (key == "Escape") return Key::kEscape;
  if (key == "ArrowLeft") return Key::kLeft;
  if (key == "ArrowRight") return Key::kRight;
  if (key == "ArrowUp") return Key::kUp;
  if (key == "ArrowDown") return Key::kDown;
  return std::nullopt;
}

}  // namespace forms

#endif  // SPEED_FORMS_WEB_KEYS_H_
