#include "forms/qt/label.h"

#include <QEvent>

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
  QString shown = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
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
