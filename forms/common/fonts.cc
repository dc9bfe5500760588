/*
 * Looks a family up in a short fixed table by exact, case-sensitive name, giving an empty view
 * when no row matches.
 */
#include "forms/common/fonts.h"

#include <utility>

namespace forms {

std::string_view MetricTwin(std::string_view family) {
  static constexpr std::pair<std::string_view, std::string_view> kTwins[] = {
      {"Times New Roman", "Liberation Serif"},
      {"Arial", "Liberation Sans"},
      {"Courier New", "Liberation Mono"},
  };
  for (const auto& [windows, twin] : kTwins) {
    if (family == windows) return twin;
  }
  return {};
}

}  // namespace forms
