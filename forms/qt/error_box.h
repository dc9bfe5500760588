// The error box on Qt, over any widget.
#ifndef SPEED_FORMS_QT_ERROR_BOX_H_
#define SPEED_FORMS_QT_ERROR_BOX_H_

#include <string_view>

class QWidget;

namespace forms::qt {

// What ShowErrorBox (forms/error_box.h) does: shows `text` (UTF-8) in an
// ErrorBox (forms/qt/error_box_dialog.h) titled `title` over `over` (null for
// none), which may be any window of the program, a toolkit's own included,
// and returns when the user has dismissed it, or at once should `over` be
// destroyed while the box is open (the box goes with it). The window that
// was active before gets the activation back.
void ShowErrorBox(std::string_view title, std::string_view text, QWidget* over);

}  // namespace forms::qt

#endif  // SPEED_FORMS_QT_ERROR_BOX_H_
