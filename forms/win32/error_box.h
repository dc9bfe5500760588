// The error box on Win32, over any window (ShowErrorBox, forms/error_box.h, over a form's).
#ifndef SPEED_FORMS_WIN32_ERROR_BOX_H_
#define SPEED_FORMS_WIN32_ERROR_BOX_H_

#include <string_view>

struct HWND__;

namespace forms::win32 {

// Shows `text` (UTF-8) in a message box: `title` as its caption, the error
// (stop) icon and a single OK button, modal over `owner` (over all of this
// thread's windows when `owner` is nullptr). Returns when the user has
// dismissed it, with the focus back on the control that had it.
//
// The system's message box shows a text only when it certainly shows it
// whole, however it wraps it (a few short lines); any other text goes to the
// program's own box of the same parts, of dialog class as the system's, which
// keeps within the free area of its screen: the text wraps at spaces and,
// where a word is too long for a line, inside the word, and scrolls when it is
// taller than the screen allows. Copying from it gives the text as given. It
// tells screen readers it is there as the system's box does (an alert).
// Either box appears in a time that grows no faster than the text's length.
void ShowErrorBox(std::string_view title, std::string_view text, HWND__* owner);

}  // namespace forms::win32

#endif  // SPEED_FORMS_WIN32_ERROR_BOX_H_
