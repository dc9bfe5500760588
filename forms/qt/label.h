// TLabel on Qt: a static text over QLabel.
#ifndef SPEED_FORMS_QT_LABEL_H_
#define SPEED_FORMS_QT_LABEL_H_

#include <QLabel>
#include <QString>
#include <string_view>

#include "forms/common/description.h"
#include "forms/common/port.h"

namespace forms {

class TLabel;

namespace qt {

// A TLabel's QLabel. Shows the text TLabel hands it as plain text from its
// top-left corner, each "\n" a line break; QLabel measures, paints and names
// it for screen readers. The label fits again whenever the font changes.
//
// A caption set while the label is on the screen (a result, not the form's
// own text) is news to screen readers, who are told it without the focus
// moving (TellFocusedControl, forms/qt/accessibility.h).
class Label : public QLabel, public LabelImpl {
  Q_OBJECT

 public:
  // The QLabel of `label`, in `parent`, which owns the widget.
  Label(TLabel& label, QWidget* parent);

  // The control this is the QLabel of.
  TLabel& Api() const { return label_; }

  std::string_view LineBreak() const override { return kLineBreak; }
  void ShowText(std::string_view shown) override;
  bool WordWrap() const override { return wordWrap(); }
  Size TextSize(int width) const override;
  Bounds BoundsRect() const override;
  void SetBounds(const Bounds& bounds) override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  static constexpr std::string_view kLineBreak = "\n";

  TLabel& label_;
};

}  // namespace qt
}  // namespace forms

#endif  // SPEED_FORMS_QT_LABEL_H_
