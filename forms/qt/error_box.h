// The error box: how the application shows an error that left a handler.
#ifndef SPEED_FORMS_QT_ERROR_BOX_H_
#define SPEED_FORMS_QT_ERROR_BOX_H_

#include <string_view>

class QWidget;

namespace forms {

// The API (forms/api.h, ErrorBoxApi): shows `text` (UTF-8) in an ErrorBox
// (forms/qt/error_box_dialog.h) titled `title` over `over` (null for none)
// and returns when the user has dismissed it, or at once should `over` be
// destroyed while the box is open (the box goes with it). The window that
// was active before gets the activation back.
void ShowErrorBox(std::string_view title, std::string_view text, QWidget* over);

}  // namespace forms

#endif  // SPEED_FORMS_QT_ERROR_BOX_H_
