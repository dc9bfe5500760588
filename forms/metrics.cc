/*
 * Does the whole-number arithmetic for scaling controls and measuring fonts.
 */
#include "forms/metrics.h"

#include <QFontMetricsF>
#include <QtMath>
#include <cstdint>

namespace forms {

int MulDiv(int number, int numerator, int denominator) {
  std::int64_t product = std::int64_t{number} * numerator;
  std::int64_t divisor = denominator;
  if (divisor < 0) {
    product = -product;
    divisor = -divisor;
  }
  // Rounds to the nearest whole number, halves away from zero: 5 * 1 / 2 gives 3, and -5 * 1 / 2
  // gives -3.
  const std::int64_t half = divisor / 2;
  const std::int64_t rounded =
      product >= 0 ? (product + half) / divisor : -((-product + half) / divisor);
  return static_cast<int>(rounded);
}

int TextHeight(const QFont& font) { return qCeil(QFontMetricsF(font).height()); }

}  // namespace forms
