// How a port writes the texts it shows: an error message in the error box,
// and the lines of a text, which a CR, an LF or a CR LF ends.
#ifndef SPEED_FORMS_COMMON_TEXT_H_
#define SPEED_FORMS_COMMON_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace forms {

// The text shown for an error message (UTF-8): the message, with a full stop
// added when it is not empty and its last character's code is greater than
// that of "." (so a message ending in a letter gains one, one ending in ".",
// "!" or a space does not). A message ending in bytes that are not valid
// UTF-8 counts as ending in a character above ".".
std::string ErrorBoxText(std::string message);

// Whether `c` ends a line: a carriage return or a line feed. Char is a
// code unit of any encoding whose first 128 units are ASCII (char, char16_t,
// wchar_t).
template <class Char>
constexpr bool IsLineBreak(Char c) {
  return c == Char('\r') || c == Char('\n');
}

// Calls `line(std::basic_string_view<Char>)` with each line of `text` in
// order, split at CR, LF and CR LF (a CR LF is one break, a CR CR or LF LF
// two, with an empty line between), and `lineBreak()` between two lines. A
// text ending in a break has an empty last line; an empty text is one empty
// line.
template <class Char, class Line, class LineBreak>
void ForEachLine(std::basic_string_view<Char> text, Line line, LineBreak lineBreak) {
  std::size_t start = 0;
  for (;;) {
    std::size_t end = start;
    while (end < text.size() && !IsLineBreak(text[end])) ++end;
    line(text.substr(start, end - start));
    if (end == text.size()) return;
    lineBreak();
    const bool crLf =
        text[end] == Char('\r') && end + 1 < text.size() && text[end + 1] == Char('\n');
    start = end + (crLf ? 2 : 1);
  }
}

// `text` with each of its line breaks (a CR, an LF, or a CR LF taken as one)
// written as `lineBreak`: how a port hands a caption in which every carriage
// return starts a line to a control that knows another line break.
std::string WithLineBreaks(std::string_view text, std::string_view lineBreak);

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_TEXT_H_
