// The error box: how the application shows an error that left a handler.
#ifndef SPEED_FORMS_ERROR_BOX_H_
#define SPEED_FORMS_ERROR_BOX_H_

#include <string_view>

namespace forms {

class TForm;

// Shows `text` (UTF-8) under the caption `title` in a modal box with the
// platform's error icon and one OK button, over `owner` (nullptr: none), and
// returns when the user has dismissed it; in a page, which cannot wait, it
// returns at once and the box closes itself. Shows the text as given:
// TApplication::ShowException adds the full stop. Each port defines it in
// its own folder, with the box sized as its platform's message box is.
void ShowErrorBox(std::string_view title, std::string_view text, TForm* owner);

}  // namespace forms

#endif  // SPEED_FORMS_ERROR_BOX_H_
