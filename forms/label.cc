#include "forms/label.h"

#include <QEvent>

namespace forms {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::string TLabel::Caption() const { return caption_.toStdString(); }

void TLabel::SetCaption(std::string_view caption) {
  setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void TLabel::setText(const QString& caption) {
  caption_ = caption;
  QLabel::setText(DisplayText(caption));
  AdjustBounds();
}

QString TLabel::DisplayText(const QString& caption) {
  QString shown = caption;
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
