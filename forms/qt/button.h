// TButton on Qt: a push button over QPushButton.
#ifndef SPEED_FORMS_QT_BUTTON_H_
#define SPEED_FORMS_QT_BUTTON_H_

#include <QPushButton>
#include <QStyleOptionButton>
#include <string>
#include <string_view>

#include "forms/common/port.h"

namespace forms {

class TButton;

namespace qt {

// A TButton's QPushButton (see TButton): a click runs the button's OnClick
// through RunHandler.
class Button : public QPushButton, public ButtonImpl {
  Q_OBJECT

 public:
  // The QPushButton of `button`, in `parent`, which owns the widget.
  Button(TButton& button, QWidget* parent);

  // The control this is the QPushButton of.
  TButton& Api() const { return button_; }

  std::string Caption() const override;
  void SetCaption(std::string_view caption) override;
  void Click() override { click(); }

  // What the button asks the style to paint (whether as the default button,
  // among others).
  QStyleOptionButton StyleOption() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TButton& button_;
};

}  // namespace qt
}  // namespace forms

#endif  // SPEED_FORMS_QT_BUTTON_H_
