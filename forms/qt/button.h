// TButton on Qt: a push button over QPushButton.
#ifndef SPEED_FORMS_QT_BUTTON_H_
#define SPEED_FORMS_QT_BUTTON_H_

#include <QPushButton>

#include "forms/common/handler.h"
#include "forms/common/object.h"

namespace forms {

// A click (mouse, Space, or Enter while it has the focus) runs OnClick through
// RunHandler. While it has the focus the button shows as the default button,
// and the arrow keys move the focus along the tab order: Right and Down
// forward, Left and Up back.
class TButton : public QPushButton, public TObject {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent = nullptr);

  TNotifyEvent OnClick;

  // Clicks the button as the user would.
  void Click() { click(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace forms

#endif  // SPEED_FORMS_QT_BUTTON_H_
