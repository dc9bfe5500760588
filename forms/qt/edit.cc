#include "forms/qt/edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>
#include <optional>

#include "forms/common/edit_box.h"
#include "forms/common/keys.h"
#include "forms/qt/accessibility.h"
#include "forms/qt/keys.h"
#include "forms/qt/metrics.h"

namespace forms::qt {

namespace {

// The length of `text`'s first line (FirstLine).
qsizetype FirstLineLength(const QString& text) {
  const QStringView view(text);
  return static_cast<qsizetype>(
      FirstLine(std::u16string_view(view.utf16(), static_cast<std::size_t>(view.size()))).size());
}

// Every change of a line edit's text passes its validator, whichever way the
// text came in (keys, the menu's Paste, Ctrl+V, the X11 selection, a drop,
// an input method), with the caret just after what was inserted. As no line
// break is ever let in, one that is there now belongs to the inserted text:
// the insertion is kept up to it, and the text after the caret stays.
class FirstLineOnly : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& text, int& caret) const override {
    const qsizetype cut = FirstLineLength(text);
    if (cut == text.size()) return Acceptable;
    const QString after = caret > cut ? text.mid(caret) : QString();
    text = text.left(cut) + after.left(FirstLineLength(after));
    caret = static_cast<int>(cut);
    return Acceptable;
  }
};

}  // namespace

Edit::Edit(TEdit& edit, QWidget* parent) : QLineEdit(parent), edit_(edit) {
  // Before anything here makes Qt build the box's accessible interface.
  UseWholeTextRuns();
  setFrame(true);
  setMaxLength(kEditMaxLength);
  setValidator(new FirstLineOnly(this));
  AdjustHeight();
}

std::string Edit::Text() const { return text().toStdString(); }

void Edit::SetText(std::string_view text) {
  setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void Edit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // A click places the caret where it lands; a popup (the context menu)
  // closing gives back a focus that was never really lost.
  if (event->reason() == Qt::PopupFocusReason) return;
  if (SelectsAllOnFocus(event->reason() == Qt::MouseFocusReason)) selectAll();
}

void Edit::keyPressEvent(QKeyEvent* event) {
  const std::optional<Key> key = FormKey(*event);
  if (key && KeyActionOf(KeyTarget::kEditBox, *key) == KeyAction::kNothing) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void Edit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) AdjustHeight();
}

void Edit::AdjustHeight() { setFixedHeight(EditHeight(TextHeight(font()))); }

void Edit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Qt drops the selection when the focus moves on within the window, but
  // keeps it, painted in the theme's inactive highlight, when the whole
  // window loses the focus; there it is dropped too. (Coming back selects the
  // whole text again.) A popup (the context menu) keeps it.
  if (event->reason() == Qt::ActiveWindowFocusReason) deselect();
}

}  // namespace forms::qt
