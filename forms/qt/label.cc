#include "forms/qt/label.h"

#include <QEvent>

#include "forms/common/text.h"

namespace forms {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(std::string_view caption) {
  caption_ = caption;
  setText(DisplayText(caption));
  AdjustBounds();
}

QString TLabel::DisplayText(std::string_view caption) {
  const std::string shown = WithLineBreaks(caption, "\n");
  return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  if (!autoSize_) return;
  if (wordWrap()) {
    resize(width(), heightForWidth(width()));
  } else {
    resize(sizeHint());
  }
}

void TLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) AdjustBounds();
}

}  // namespace forms
