/*
 * Rounds a font's fractional line height up to whole pixels.
 */
#include "forms/qt/metrics.h"

#include <QFontMetricsF>
#include <QtMath>

namespace forms {

int TextHeight(const QFont& font) { return qCeil(QFontMetricsF(font).height()); }

}  // namespace forms
