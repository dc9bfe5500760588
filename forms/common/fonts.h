// Fonts: what a port puts in place of a font the form names and the system
// lacks.
#ifndef SPEED_FORMS_COMMON_FONTS_H_
#define SPEED_FORMS_COMMON_FONTS_H_

#include <string>
#include <string_view>

namespace forms {

// The metric twin of a font Windows comes with, from the Liberation family
// (same widths and heights): "Liberation Serif" for "Times New Roman",
// "Liberation Sans" for "Arial", "Liberation Mono" for "Courier New"; empty
// for any other family. A port puts it in place of a missing font by name, so
// that text keeps its designed size rather than falling back to whatever
// font the system would pick.
std::string_view MetricTwin(std::string_view family);

// The family a port asks its system for, for a form that names `family`:
// `family` itself where it is installed or has no metric twin; its twin where
// `family` is missing and the twin is installed; and `family` again where
// both are missing, so that the system's own fallback chooses (naming a
// missing twin would only hide which font the form wanted). `installed(name)`
// says whether the system has the family `name` (a std::string_view).
template <class Installed>
std::string_view FamilyToUse(std::string_view family, Installed installed) {
  const std::string_view twin = MetricTwin(family);
  if (twin.empty() || installed(family) || !installed(twin)) return family;
  return twin;
}

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_FONTS_H_
