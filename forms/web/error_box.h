// The error box: how the application shows an error that left a handler.
#ifndef SPEED_FORMS_WEB_ERROR_BOX_H_
#define SPEED_FORMS_WEB_ERROR_BOX_H_

#include <string_view>

namespace forms {

class TForm;

// Shows `text` (UTF-8) in a modal dialog of the page (<dialog>, shown with
// showModal, so that nothing else on the page takes input while it is open):
// `title` as its heading, the error (stop) icon and a single OK button, which
// has the focus. OK, Enter, Space or Esc close it, and the focus goes back to
// where it was. The text is set as text, never markup; it wraps at spaces and,
// where a word is too long for a line, inside the word, and scrolls when it is
// taller than the window allows, so the dialog stays inside the window. Screen
// readers meet it as an alert dialog named by its title and described by its
// text.
//
// A page cannot wait for the user: the dialog stays open after this returns,
// and `owner` (the form it opens over; nullptr: none) takes no input until it
// closes.
void ShowErrorBox(std::string_view title, std::string_view text, TForm* owner);

}  // namespace forms

#endif  // SPEED_FORMS_WEB_ERROR_BOX_H_
