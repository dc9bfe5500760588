// The rules every port follows in the same way: the error box's text, the
// application title, and the arithmetic of scaling a form to the screen.
#ifndef SPEED_FORMS_COMMON_RULES_H_
#define SPEED_FORMS_COMMON_RULES_H_

#include <string>
#include <string_view>

#include "forms/common/description.h"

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

// The most characters an application title keeps.
inline constexpr std::size_t kMaxTitleLength = 255;

// The application title for an executable's file name (its path without the
// directory): the name cut at its first ".", every character after the first
// passed through `toLower`, at most kMaxTitleLength characters. "Speed.Exe"
// gives "Speed" (the first character keeps its case).
std::u32string ApplicationTitle(std::u32string_view fileName, char32_t (*toLower)(char32_t));

// The metric twin of a font Windows comes with, from the Liberation family
// (same widths and heights): "Liberation Serif" for "Times New Roman",
// "Liberation Sans" for "Arial", "Liberation Mono" for "Courier New"; empty
// for any other family. A port puts it in place of a missing font by name, so
// that text keeps its designed size rather than falling back to whatever
// font the system would pick.
std::string_view MetricTwin(std::string_view family);

// number * numerator / denominator, rounded to the nearest integer, halves
// away from zero, computed without overflow for any int arguments whose
// result fits an int. denominator must not be 0.
int MulDiv(int number, int numerator, int denominator);

// A control's bounds on a screen where the text height is `textHeight`
// instead of the design's `designTextHeight`: each of the four edges is
// scaled by their ratio (MulDiv), and the size follows the edges.
Bounds ScaleBounds(const Bounds& bounds, int textHeight, int designTextHeight);

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_RULES_H_
