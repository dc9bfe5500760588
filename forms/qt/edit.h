// TEdit on Qt: a one-line edit box over QLineEdit.
#ifndef SPEED_FORMS_QT_EDIT_H_
#define SPEED_FORMS_QT_EDIT_H_

#include <QLineEdit>
#include <string>
#include <string_view>

#include "forms/common/port.h"

namespace forms {

class TEdit;

namespace qt {

// A TEdit's QLineEdit (see TEdit). Like other single-line boxes, it keeps a
// pasted or dropped text only up to its first line break (CR, LF or CR LF);
// whatever else is typed or pasted goes in unfiltered, tabs included. It
// selects its whole text when it gets the focus other than by a mouse click,
// hides its selection while it lacks the focus, and lets Enter and Esc do
// nothing. Right-clicking gives Qt's standard edit menu. Screen readers meet
// Qt's line edit, which tells them its whole text as one run of text
// attributes (UseWholeTextRuns, forms/qt/accessibility.h).
class Edit : public QLineEdit, public EditImpl {
  Q_OBJECT

 public:
  // The QLineEdit of `edit`, in `parent`, which owns the widget.
  Edit(TEdit& edit, QWidget* parent);

  // The control this is the QLineEdit of.
  TEdit& Api() const { return edit_; }

  std::string Text() const override;
  void SetText(std::string_view text) override;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void AdjustHeight();

  TEdit& edit_;
};

}  // namespace qt
}  // namespace forms

#endif  // SPEED_FORMS_QT_EDIT_H_
