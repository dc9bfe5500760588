// TLabel: a line of static text over QLabel.
#ifndef SPEED_FORMS_LABEL_H_
#define SPEED_FORMS_LABEL_H_

#include <QLabel>
#include <string>
#include <string_view>

namespace forms {

// Shows its caption as plain text from its top-left corner. The caption is
// QLabel's text, kept exactly as set, by whatever path (SetCaption, or
// setText through a QLabel); each carriage return, line feed or CR LF in it
// starts a new line when it is shown and measured. A self-sizing label (the
// default) fits its size to the text whenever the caption or the font
// changes: at once through SetCaption, otherwise before it is first shown or,
// while shown, when its parent next lays out. A fixed-size one with word wrap
// breaks lines at word boundaries, and whatever does not fit in its box is cut
// off. Screen readers are given the caption as it is shown.
class TLabel : public QLabel {
  Q_OBJECT
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)

 public:
  explicit TLabel(QWidget* parent = nullptr);

  // The caption, in UTF-8.
  std::string Caption() const;
  void SetCaption(std::string_view caption);

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  // Fits a self-sizing label to its text; does nothing to a fixed-size one.
  void AdjustBounds();

  // The text shown for a caption: line breaks of any kind become "\n".
  static QString DisplayText(const QString& caption);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  int heightForWidth(int width) const override;

 protected:
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void CaptionChanged();
  int TextFlags() const;
  QSize TextSize(int width) const;

  bool autoSize_ = true;
};

}  // namespace forms

#endif  // SPEED_FORMS_LABEL_H_
