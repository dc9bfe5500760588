#include "forms/qt/label.h"

#include <QEvent>
#include <algorithm>

#include "forms/common/text.h"
#include "forms/qt/accessibility.h"

namespace forms {

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QString TLabel::DisplayText(std::string_view caption) {
  return FromUtf8(WithLineBreaks(caption, kLineBreak));
}

void TLabel::ShowText(std::string_view shown) {
  setText(FromUtf8(shown));
  // A caption that changes before the user's eyes is news, such as a
  // result: screen readers are told, and the focus stays where it is.
  if (isVisible()) qt::TellFocusedControl(this, text());
}

Size TLabel::TextSize(int width) const {
  if (wordWrap()) return {width, std::max(0, heightForWidth(width))};
  const QSize hint = sizeHint();
  return {hint.width(), hint.height()};
}

Bounds TLabel::BoundsRect() const { return {x(), y(), width(), height()}; }

void TLabel::SetBounds(const Bounds& bounds) {
  setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

void TLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) AdjustBounds();
}

}  // namespace forms
