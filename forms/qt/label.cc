#include "forms/qt/label.h"

#include <QEvent>
#include <algorithm>

#include "forms/qt/accessibility.h"

namespace forms::qt {

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Label::Label(TLabel& label, QWidget* parent) : QLabel(parent), label_(label) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::ShowText(std::string_view shown) {
  setText(FromUtf8(shown));
  // A caption that changes before the user's eyes is news, such as a
  // result: screen readers are told, and the focus stays where it is.
  if (isVisible()) TellFocusedControl(this, text());
}

Size Label::TextSize(int width) const {
  if (wordWrap()) return {width, std::max(0, heightForWidth(width))};
  const QSize hint = sizeHint();
  return {hint.width(), hint.height()};
}

Bounds Label::BoundsRect() const { return {x(), y(), width(), height()}; }

void Label::SetBounds(const Bounds& bounds) {
  setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) AdjustBounds(label_, *this);
}

}  // namespace forms::qt
