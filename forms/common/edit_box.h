// The rules every port's TEdit follows: how many characters it takes, how
// high it is, and what it keeps of a text with line breaks.
#ifndef SPEED_FORMS_COMMON_EDIT_BOX_H_
#define SPEED_FORMS_COMMON_EDIT_BOX_H_

#include <algorithm>
#include <string_view>

#include "forms/common/text.h"

namespace forms {

// The most characters an edit box takes, typed or pasted.
inline constexpr int kEditMaxLength = 32767;

// An edit box's height in a font whose text height is `textHeight`: the text,
// and around it the sunken frame (2 pixels each side) and the space a
// system's edit box keeps above and below the text.
constexpr int EditHeight(int textHeight) { return textHeight + 8; }

// What a one-line edit box keeps of `text` coming in (pasted, dropped, sent
// by another program): `text` up to its first line break, a CR or an LF.
// Char is the port's UTF-16 unit (char16_t, wchar_t).
template <class Char>
constexpr std::basic_string_view<Char> FirstLine(std::basic_string_view<Char> text) {
  return text.substr(
      0, static_cast<std::size_t>(std::find_if(text.begin(), text.end(), IsLineBreak<Char>) -
                                  text.begin()));
}

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_EDIT_BOX_H_
