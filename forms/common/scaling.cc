/*
 * Scales fonts and control bounds with one rounding rule, ScaleByRatio, and measures the area that
 * placed controls cover. PlacedBounds starts from the designed bounds and calls ScaleBounds only
 * when the text height differs; ControlsExtent takes whatever bounds its caller passes. Nothing is
 * kept between calls.
 */
#include "forms/common/scaling.h"

#include <algorithm>
#include <cstdint>

namespace forms {

int ScaleByRatio(int number, int numerator, int denominator) {
  // One operand is widened first, so the multiplication itself runs in 64 bits.
  std::int64_t product = std::int64_t{number} * numerator;
  std::int64_t divisor = denominator;
  if (divisor < 0) {
    product = -product;
    divisor = -divisor;
  }
  const std::int64_t half = divisor / 2;
  const std::int64_t rounded =
      product >= 0 ? (product + half) / divisor : -((-product + half) / divisor);
  return static_cast<int>(rounded);
}

Bounds ScaleBounds(const Bounds& bounds, int textHeight, int designTextHeight) {
  const int left = ScaleByRatio(bounds.left, textHeight, designTextHeight);
  const int top = ScaleByRatio(bounds.top, textHeight, designTextHeight);
  // Scaling the edge instead of the width keeps controls that share an edge touching after
  // rounding.
  const int right = ScaleByRatio(bounds.Right(), textHeight, designTextHeight);
  const int bottom = ScaleByRatio(bounds.Bottom(), textHeight, designTextHeight);
  return {left, top, right - left, bottom - top};
}

int FontPixelHeight(const FormDescription& form, int pixelsPerInch) {
  return ScaleByRatio(form.fontHeight, pixelsPerInch, form.pixelsPerInch);
}

Bounds PlacedBounds(const FormDescription& form, const Bounds& designed, int textHeight) {
  return textHeight == form.textHeight ? designed
                                       : ScaleBounds(designed, textHeight, form.textHeight);
}

Size ControlsExtent(std::span<const Bounds> shown) {
  Size extent;
  // Width and height grow separately: 328 + 121 = 449 and 152 + 97 = 249 may come from different
  // controls.
  for (const Bounds& bounds : shown) {
    extent.width = std::max(extent.width, bounds.Right());
    extent.height = std::max(extent.height, bounds.Bottom());
  }
  return extent;
}

}  // namespace forms
