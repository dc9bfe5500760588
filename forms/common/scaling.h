// The arithmetic of scaling a form to the screen: a font height to the
// screen's density, and the controls' bounds to the height of text there.
#ifndef SPEED_FORMS_COMMON_SCALING_H_
#define SPEED_FORMS_COMMON_SCALING_H_

#include <span>

#include "forms/common/description.h"

namespace forms {

// number * numerator / denominator, rounded to the nearest integer, halves
// away from zero, computed without overflow for any int arguments whose
// result fits an int. denominator must not be 0. (Not named MulDiv, which
// would hide Windows' function of that name, with its own overflow rule,
// from any code in this namespace.)
int ScaleByRatio(int number, int numerator, int denominator);

// A control's bounds on a screen where the text height is `textHeight`
// instead of the design's `designTextHeight`: each of the four edges is
// scaled by their ratio (ScaleByRatio), and the size follows the edges.
Bounds ScaleBounds(const Bounds& bounds, int textHeight, int designTextHeight);

// The pixel height of `form`'s font on a screen of `pixelsPerInch`: its
// character height scaled by the ratio of that density to the design's.
int FontPixelHeight(const FormDescription& form, int pixelsPerInch);

// Where a control designed at `designed` goes on a screen where the height of
// "0" in the form's font is `textHeight`: the designed bounds when that is the
// description's text height, else scaled by the ratio of the two
// (ScaleBounds). Always from the designed bounds, so that density changes
// back and forth never add up rounding.
Bounds PlacedBounds(const FormDescription& form, const Bounds& designed, int textHeight);

// The size a form's client area needs for its controls: from its top-left
// corner to the farthest right and bottom edges of `shown`, the bounds of the
// controls that are shown (a hidden control takes no room, and the area
// never shrinks below the origin). Where the client area is smaller, the
// form scrolls.
Size ControlsExtent(std::span<const Bounds> shown);

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_SCALING_H_
