// The Qt port's error box: the dialog that ShowErrorBox shows, for the
// port's own code and its tests.
#ifndef SPEED_FORMS_QT_ERROR_BOX_DIALOG_H_
#define SPEED_FORMS_QT_ERROR_BOX_DIALOG_H_

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <QStyle>

class QDialogButtonBox;
class QLabel;
class QShowEvent;
class QTextEdit;

namespace forms {

// The box ShowErrorBox (forms/qt/error_box.h) shows. A modal box with the style's
// critical (stop) icon, a message and one OK button, captioned with its title.
//
// The message is plain text, never markup, in a read-only view the user can
// select from, painted like a label (the box's background, the window-text
// colour). Sized by the rule of Qt's own message box, so that an ordinary
// box looks as it always did: as wide as the longest line up to half the
// free width of the screen (500 pixels at most); longer lines wrap at word
// boundaries, and the box widens for a longer word up to the free width less
// 480 pixels (1000 at most; the whole free width on screens up to 1024
// pixels wide), past which words wrap too; never narrower than the title
// needs. The box is as tall as the text, and the text scrolls only where
// the box, frame included, would otherwise reach beyond the free area
// (availableGeometry) of its screen. The box opens centred over its parent
// and moved, frame included, into that free area.
//
// Enter, Esc and Space close it. Screen readers meet it as an alert whose
// description is the message; the text view reads as a label holding it.
class ErrorBox : public QDialog {
  Q_OBJECT

 public:
  // A box over `parent` (which owns it; null for none), application modal.
  // It is laid out for its screen when it is shown.
  ErrorBox(const QString& title, const QString& text, QWidget* parent);

  // The message, as given.
  const QString& Text() const { return text_; }
  // The caption: the window title.
  QString Title() const { return windowTitle(); }
  // Which of the style's standard icons the box shows, and the pixmap shown.
  QStyle::StandardPixmap IconKind() const { return iconKind_; }
  QPixmap IconPixmap() const;
  // The row of buttons: one OK button.
  const QDialogButtonBox* Buttons() const { return buttons_; }
  // The view that shows the message.
  const QTextEdit* TextView() const { return view_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QMargins FrameMargins() const;
  void FitInto(const QRect& area, const QMargins& frame);
  QSize SizeAround(QSize viewSize);
  void KeepWithin(const QRect& area, const QMargins& frame);

  QString text_;
  const QStyle::StandardPixmap iconKind_;
  QLabel* icon_;
  QTextEdit* view_;
  QDialogButtonBox* buttons_;
};

}  // namespace forms

#endif  // SPEED_FORMS_QT_ERROR_BOX_DIALOG_H_
