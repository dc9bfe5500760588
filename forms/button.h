// TButton: a push button over QPushButton.
#ifndef SPEED_FORMS_BUTTON_H_
#define SPEED_FORMS_BUTTON_H_

#include <QPushButton>

#include "forms/handler.h"

namespace forms {

// A click (mouse, Space, or Enter while it has the focus) runs OnClick through
// RunHandler. While it has the focus the button shows as the default button,
// and the arrow keys move the focus along the tab order: Right and Down
// forward, Left and Up back.
class TButton : public QPushButton {
  Q_OBJECT
  // The name of the form's handler for the click, as the form description
  // gives it; the form binds OnClick to it when it is loaded.
  Q_PROPERTY(QString OnClick READ OnClickName WRITE SetOnClickName)

 public:
  explicit TButton(QWidget* parent = nullptr);

  TNotifyEvent OnClick;

  const QString& OnClickName() const { return onClickName_; }
  void SetOnClickName(const QString& name) { onClickName_ = name; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString onClickName_;
};

}  // namespace forms

#endif  // SPEED_FORMS_BUTTON_H_
