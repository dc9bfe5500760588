// The error box: how the application shows an error that left a handler.
#ifndef SPEED_FORMS_WIN32_ERROR_BOX_H_
#define SPEED_FORMS_WIN32_ERROR_BOX_H_

#include <string_view>

struct HWND__;

namespace forms {

// Shows `text` (UTF-8) in the system's message box: `title` as its caption,
// the error (stop) icon and a single OK button, modal over `owner` (over all
// of this thread's windows when `owner` is nullptr). The box keeps within
// the free area of its screen: a word too long for a line there is broken
// where the line ends. Returns when the user has dismissed it, with the
// focus back on the control that had it.
void ShowErrorBox(std::string_view title, std::string_view text, HWND__* owner);

}  // namespace forms

#endif  // SPEED_FORMS_WIN32_ERROR_BOX_H_
