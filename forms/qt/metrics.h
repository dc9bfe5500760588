// Measures shared by the controls and the form's density scaling.
#ifndef SPEED_FORMS_QT_METRICS_H_
#define SPEED_FORMS_QT_METRICS_H_

class QFont;

namespace forms {

// The height of a line of text in `font`, in whole pixels: the height the
// character "0" takes, as a label shows it (ascent plus descent, rounded up).
int TextHeight(const QFont& font);

}  // namespace forms

#endif  // SPEED_FORMS_QT_METRICS_H_
