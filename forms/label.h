// TLabel: a line of static text over QLabel.
#ifndef FIRST_FORMS_LABEL_H_
#define FIRST_FORMS_LABEL_H_

#include <QLabel>
#include <string>
#include <string_view>

namespace forms {

// Shows its caption as plain text from its top-left corner. Each carriage
// return, line feed or CR LF in the caption starts a new line, while the
// caption itself keeps the text exactly as set. A self-sizing label (the
// default) fits its size to the text whenever the caption or the font
// changes; a fixed-size one with word wrap breaks lines at word boundaries,
// and whatever does not fit in its box is cut off.
class TLabel : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QString text READ CaptionText WRITE setText)
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)

 public:
  explicit TLabel(QWidget* parent = nullptr);

  // The caption, in UTF-8.
  std::string Caption() const;
  void SetCaption(std::string_view caption);

  // The caption as Qt's text; QLabel::text() is what is shown.
  const QString& CaptionText() const { return caption_; }
  void setText(const QString& caption);

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  // Fits a self-sizing label to its text; does nothing to a fixed-size one.
  void AdjustBounds();

  // The text shown for a caption: line breaks of any kind become "\n".
  static QString DisplayText(const QString& caption);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QString caption_;
  bool autoSize_ = true;
};

}  // namespace forms

#endif  // FIRST_FORMS_LABEL_H_
