// Measures shared by the controls and the form's density scaling.
#ifndef SPEED_FORMS_METRICS_H_
#define SPEED_FORMS_METRICS_H_

class QFont;

namespace forms {

// number * numerator / denominator, rounded to the nearest integer, halves
// away from zero. denominator must not be 0.
int MulDiv(int number, int numerator, int denominator);

// The height of a line of text in `font`, in whole pixels: the height the
// character "0" takes, as a label shows it (ascent plus descent, rounded up).
int TextHeight(const QFont& font);

}  // namespace forms

#endif  // SPEED_FORMS_METRICS_H_
