#include "forms/qt/edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

#include "forms/qt/metrics.h"

namespace forms {

namespace {

constexpr int kMaxLength = 32767;
constexpr int kFrameAndMargins = 8;

qsizetype FirstLineBreak(const QString& text, qsizetype from = 0) {
  for (qsizetype i = from; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n')) return i;
  }
  return -1;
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
    const qsizetype cut = FirstLineBreak(text);
    if (cut < 0) return Acceptable;
    QString after = caret > cut ? text.mid(caret) : QString();
    const qsizetype afterBreak = FirstLineBreak(after);
    if (afterBreak >= 0) after.truncate(afterBreak);
    text = text.left(cut) + after;
    caret = static_cast<int>(cut);
    return Acceptable;
  }
};

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(true);
  setMaxLength(kMaxLength);
  setValidator(new FirstLineOnly(this));
  AdjustHeight();
  HideInactiveSelection();
}

std::string TEdit::Text() const { return text().toStdString(); }

void TEdit::SetText(std::string_view text) {
  setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // A click places the caret where it lands; a popup (the context menu)
  // closing gives back a focus that was never really lost.
  if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason) {
    selectAll();
  }
}

void TEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      event->accept();
      return;
    default:
      QLineEdit::keyPressEvent(event);
  }
}

void TEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) AdjustHeight();
  // A new palette (the desktop's theme changed) brings new colours for the
  // text, which the hidden selection takes on.
  if (event->type() == QEvent::PaletteChange && !hidingSelection_) HideInactiveSelection();
}

void TEdit::AdjustHeight() { setFixedHeight(TextHeight(font()) + kFrameAndMargins); }

// The selection is painted with the highlight colours of the current colour
// group; without the focus (in an inactive window, the only case in which Qt
// keeps a selection) it is painted like the rest of the text.
void TEdit::HideInactiveSelection() {
  QPalette colours = palette();
  // Only the roles set here are the edit box's own: every other role, the
  // base and text colours included, keeps following the application's.
  colours.setResolveMask(0);
  colours.setBrush(QPalette::Inactive, QPalette::Highlight,
                   colours.brush(QPalette::Inactive, QPalette::Base));
  colours.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                   colours.brush(QPalette::Inactive, QPalette::Text));
  hidingSelection_ = true;
  setPalette(colours);
  hidingSelection_ = false;
}

}  // namespace forms
