// The error box: how the application shows an error that left a handler.
#ifndef SPEED_FORMS_QT_ERROR_BOX_H_
#define SPEED_FORMS_QT_ERROR_BOX_H_

#include <QString>

class QWidget;

namespace forms {

// Shows `text` in a modal box over the whole application: `title` as its
// caption, the critical (stop) icon and a single OK button. The text is shown
// as typed, never as markup. The box, frame included, keeps within the free
// area of its screen; a text that Qt's message box could not show whole
// there is wrapped, inside words too, and scrolls. Returns when the user has
// dismissed it.
void ShowErrorBox(const QString& title, const QString& text, QWidget* over);

}  // namespace forms

#endif  // SPEED_FORMS_QT_ERROR_BOX_H_
