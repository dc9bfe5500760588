// How a port writes the texts it shows: an error message in the error box,
// and a caption's line breaks in a control that knows another line break.
#ifndef SPEED_FORMS_COMMON_TEXT_H_
#define SPEED_FORMS_COMMON_TEXT_H_

#include <string>
#include <string_view>

namespace forms {

// The text shown for an error message (UTF-8): the message, with a full stop
// added when it is not empty and its last character's code is greater than
// that of "." (so a message ending in a letter gains one, one ending in ".",
// "!" or a space does not). A message ending in bytes that are not valid
// UTF-8 counts as ending in a character above ".".
std::string ErrorBoxText(std::string message);

// `text` with each of its line breaks (a CR, an LF, or a CR LF taken as one)
// written as `lineBreak`: how a port hands a caption in which every carriage
// return starts a line to a control that knows another line break.
std::string WithLineBreaks(std::string_view text, std::string_view lineBreak);

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_TEXT_H_
