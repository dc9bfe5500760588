// TLabel on Qt: a static text over QLabel.
#ifndef SPEED_FORMS_QT_LABEL_H_
#define SPEED_FORMS_QT_LABEL_H_

#include <QLabel>
#include <string_view>

#include "forms/common/custom_label.h"
#include "forms/common/description.h"
#include "forms/common/object.h"

namespace forms {

namespace qt {
class Access;
}  // namespace qt

// The API (forms/api.h, LabelApi) over QLabel. Shows its caption as plain
// text from its top-left corner. The caption and the fitting of a
// self-sizing label are TCustomLabel's (forms/common/custom_label.h); the
// label hands QLabel the text to show, in which each carriage return, line
// feed or CR LF is one line break, and QLabel measures, paints and names it
// for screen readers. A self-sizing label fits again whenever the font
// changes; a fixed-size one with word wrap breaks lines at word boundaries,
// and whatever does not fit in its box is cut off.
//
// A caption set while the label is on the screen (a result, not the form's
// own text) is news to screen readers, who are told it without the focus
// moving (TellFocusedControl, forms/qt/accessibility.h).
class TLabel : private QLabel, public TObject, public TCustomLabel<TLabel> {
  Q_OBJECT

 public:
  using TCustomLabel::AutoSize;
  using TCustomLabel::Caption;
  using TCustomLabel::SetAutoSize;
  using TCustomLabel::SetCaption;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  friend class TCustomLabel<TLabel>;
  // The port's forms make labels, and the port's code and tests reach the
  // QLabel, through qt::Access (forms/qt/access.h).
  friend class qt::Access;

  explicit TLabel(QWidget* parent);

  // Place and size within the parent (the widget's geometry).
  Bounds BoundsRect() const;
  void SetBounds(const Bounds& bounds);

  // The text shown for a caption: line breaks of any kind become "\n".
  static QString DisplayText(std::string_view caption);

  static constexpr std::string_view kLineBreak = "\n";
  void ShowText(std::string_view shown);
  bool WordWrap() const { return wordWrap(); }
  Size TextSize(int width) const;
};

}  // namespace forms

#endif  // SPEED_FORMS_QT_LABEL_H_
