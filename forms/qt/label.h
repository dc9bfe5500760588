// TLabel on Qt: a static text over QLabel.
#ifndef SPEED_FORMS_QT_LABEL_H_
#define SPEED_FORMS_QT_LABEL_H_

#include <QLabel>
#include <string>
#include <string_view>

#include "forms/common/object.h"

namespace forms {

// The API (forms/api.h, LabelApi) over QLabel. Shows its caption as plain
// text from its top-left corner. The label keeps
// the caption exactly as set and hands QLabel the text to show, in which each
// carriage return, line feed or CR LF is one line break; QLabel sizes, paints
// and names it for screen readers. A self-sizing label (the default) fits its
// size to the text whenever the caption or the font changes; a fixed-size one
// with word wrap breaks lines at word boundaries, and whatever does not fit
// in its box is cut off.
class TLabel : public QLabel, public TObject {
  Q_OBJECT

 public:
  // The caption, in UTF-8, as set.
  std::string Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  // ---- Qt port only: for its forms, and its tests through forms/qt/testing.h.
  explicit TLabel(QWidget* parent = nullptr);

  // Fits a self-sizing label to its text; does nothing to a fixed-size one.
  void AdjustBounds();

  // The text shown for a caption: line breaks of any kind become "\n".
  static QString DisplayText(std::string_view caption);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  std::string caption_;
  bool autoSize_ = true;
};

}  // namespace forms

#endif  // SPEED_FORMS_QT_LABEL_H_
