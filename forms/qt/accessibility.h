// What the Qt port tells screen readers beyond what Qt's own accessible
// widgets tell them: an edit box's text as one run, and a new caption as news.
#ifndef SPEED_FORMS_QT_ACCESSIBILITY_H_
#define SPEED_FORMS_QT_ACCESSIBILITY_H_

#include <QString>
#include <functional>

class QWidget;

namespace forms::qt {

// Makes the accessible interface of every TEdit's box (Edit) report its whole text as
// one run of text attributes. Qt's line edit reports, at every offset, a
// run of no characters; Orca builds the phrase it speaks for a box from
// these runs and so leaves out the last character ("10" for "100"). Safe to
// call again: installs once.
void UseWholeTextRuns();

// Tells screen readers `news`, the new caption of `label` (on the screen),
// as news that the user should hear without moving the focus: as a change
// of the description of the control of the label's window that has the
// focus, for as long as that control keeps the focus. Orca speaks a
// description change of the focused control, in every version: 43, the one
// Debian 12 ships, and later ones; it drops name changes of labels (43
// ignores them by role, later versions speak those of the focused object
// only). When the control loses the focus, screen readers are told its own
// description again. Nothing when no control of that window has the focus, or
// when no screen reader is there.
void TellFocusedControl(const QWidget* label, const QString& news);

// What takes the place of the accessibility bus while a test watches what
// screen readers are told (qt::Application::WatchNews): each description change
// TellFocusedControl would send, with the control it is sent for, whether
// a screen reader listens or not.
using NewsWatcher = std::function<void(const QWidget* control, const QString& description)>;

}  // namespace forms::qt

#endif  // SPEED_FORMS_QT_ACCESSIBILITY_H_
