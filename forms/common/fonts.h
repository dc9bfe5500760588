// Fonts: what a port puts in place of a font the form names and the system
// lacks.
#ifndef SPEED_FORMS_COMMON_FONTS_H_
#define SPEED_FORMS_COMMON_FONTS_H_

#include <string_view>

namespace forms {

// The metric twin of a font Windows comes with, from the Liberation family
// (same widths and heights): "Liberation Serif" for "Times New Roman",
// "Liberation Sans" for "Arial", "Liberation Mono" for "Courier New"; empty
// for any other family. A port puts it in place of a missing font by name, so
// that text keeps its designed size rather than falling back to whatever
// font the system would pick.
std::string_view MetricTwin(std::string_view family);

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_FONTS_H_
