// TEdit: a one-line edit box over QLineEdit.
#ifndef SPEED_FORMS_QT_EDIT_H_
#define SPEED_FORMS_QT_EDIT_H_

#include <QLineEdit>
#include <string>
#include <string_view>

#include "forms/common/object.h"

namespace forms {

namespace qt {
class Access;
}  // namespace qt

// The API (forms/api.h, EditApi) over QLineEdit. A sunken box of fixed height (the font's text
// height plus 8 pixels) taking up to 32767 characters of any kind (forms/common/edit_box.h). Like
// other single-line boxes, it keeps a pasted or dropped text only up to its first line break (CR,
// LF or CR LF); whatever else is typed or pasted goes in unfiltered, tabs included. It selects its
// whole text when it gets the focus other than by a mouse click, hides its selection while it lacks
// the focus, and lets Enter and Esc do nothing. Right-clicking gives Qt's standard edit menu.
// Screen readers meet Qt's line edit, which tells them its whole text as one run of text
// attributes (UseWholeTextRuns, forms/qt/accessibility.h).
class TEdit : private QLineEdit, public TObject {
  Q_OBJECT

 public:
  // The text, in UTF-8.
  std::string Text() const;
  void SetText(std::string_view text);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The port's forms make edit boxes, and the port's code and tests reach
  // the QLineEdit, through qt::Access (forms/qt/access.h).
  friend class qt::Access;

  explicit TEdit(QWidget* parent);

  void AdjustHeight();
};

}  // namespace forms

#endif  // SPEED_FORMS_QT_EDIT_H_
