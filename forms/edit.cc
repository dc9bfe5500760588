#include "forms/edit.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "forms/metrics.h"

namespace forms {

namespace {
constexpr int kMaxLength = 32767;
constexpr int kFrameAndMargins = 8;
}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(true);
  setMaxLength(kMaxLength);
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
}

void TEdit::AdjustHeight() { setFixedHeight(TextHeight(font()) + kFrameAndMargins); }

// The selection is painted with the highlight colours of the current colour
// group; without the focus (in an inactive window, the only case in which Qt
// keeps a selection) it is painted like the rest of the text.
void TEdit::HideInactiveSelection() {
  QPalette colours = palette();
  colours.setBrush(QPalette::Inactive, QPalette::Highlight,
                   colours.brush(QPalette::Inactive, QPalette::Base));
  colours.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                   colours.brush(QPalette::Inactive, QPalette::Text));
  setPalette(colours);
}

}  // namespace forms
