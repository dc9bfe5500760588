// Qt's keys by the names of the library's key table (forms/common/keys.h).
#ifndef SPEED_FORMS_QT_KEYS_H_
#define SPEED_FORMS_QT_KEYS_H_

#include <QKeyEvent>
#include <optional>

#include "forms/common/keys.h"

namespace forms {

// The key of `event` as the table names it, whatever modifiers are held;
// none for a key the table does not speak of.
inline std::optional<Key> FormKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return Key::kTab;
    case Qt::Key_Return:
      return Key::kEnter;
    case Qt::Key_Enter:
      return Key::kKeypadEnter;
    case Qt::Key_Space:
      return Key::kSpace;
    case Qt::Key_Escape:
      return Key::kEscape;
    case Qt::Key_Left:
      return Key::kLeft;
    case Qt::Key_Right:
      return Key::kRight;
    case Qt::Key_Up:
      return Key::kUp;
    case Qt::Key_Down:
      return Key::kDown;
    default:
      return std::nullopt;
  }
}

}  // namespace forms

#endif  // SPEED_FORMS_QT_KEYS_H_
