// TButton on Qt: a push button over QPushButton.
#ifndef SPEED_FORMS_QT_BUTTON_H_
#define SPEED_FORMS_QT_BUTTON_H_

#include <QPushButton>
#include <string>
#include <string_view>

#include "forms/common/handler.h"
#include "forms/common/object.h"

namespace forms {

namespace qt {
class Access;
}  // namespace qt

// The API (forms/api.h, ButtonApi) over QPushButton. A click (mouse, Space, or
// Enter while it has the focus) runs OnClick through RunHandler. While it has the focus the button
// shows as the default button, and the arrow keys move the focus along the tab order: Right and
// Down forward, Left and Up back.
class TButton : private QPushButton, public TObject {
  Q_OBJECT

 public:
  TNotifyEvent OnClick;

  // The caption, in UTF-8.
  std::string Caption() const;
  void SetCaption(std::string_view caption);

  // Clicks the button as the user would.
  void Click() { click(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The port's forms make buttons, and the port's code and tests reach
  // the QPushButton, through qt::Access (forms/qt/access.h).
  friend class qt::Access;

  explicit TButton(QWidget* parent);
};

}  // namespace forms

#endif  // SPEED_FORMS_QT_BUTTON_H_
