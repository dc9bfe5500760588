#include "forms/label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QtMath>

namespace forms {

namespace {
// Room enough for any caption a label holds, when measuring unwrapped text.
constexpr int kUnboundedWidth = 1 << 20;
}  // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (parent != nullptr) parent->installEventFilter(this);
}

std::string TLabel::Caption() const { return text().toStdString(); }

void TLabel::SetCaption(std::string_view caption) {
  setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  // Shown or not, the label follows its new text now, not at the next layout.
  CaptionChanged();
}

void TLabel::CaptionChanged() {
  AdjustBounds();
  const QString shown = DisplayText(text());
  setAccessibleName(shown == text() ? QString() : shown);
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

int TLabel::TextFlags() const {
  return Qt::AlignLeft | Qt::AlignTop | (wordWrap() ? Qt::TextWordWrap : 0);
}

// QLabel would measure and paint a carriage return as a space; the caption's
// line breaks are measured and painted here instead, as "\n".
QSize TLabel::TextSize(int width) const {
  const QMargins margins = contentsMargins();
  const int textWidth = width < 0 ? kUnboundedWidth : width - margins.left() - margins.right();
  const QRectF bounds = QFontMetricsF(font()).boundingRect(QRectF(0, 0, textWidth, kUnboundedWidth),
                                                           TextFlags(), DisplayText(text()));
  return QSize(qCeil(bounds.width()) + margins.left() + margins.right(),
               qCeil(bounds.height()) + margins.top() + margins.bottom());
}

QSize TLabel::sizeHint() const { return TextSize(-1); }

QSize TLabel::minimumSizeHint() const { return wordWrap() ? QSize() : sizeHint(); }

int TLabel::heightForWidth(int width) const { return TextSize(width).height(); }

void TLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(), TextFlags(), palette(), isEnabled(),
                        DisplayText(text()), foregroundRole());
}

void TLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) AdjustBounds();
}

// QLabel::setText is not virtual; what it does leave behind is a layout
// request to a shown parent, which is where a text set through a QLabel is
// caught.
bool TLabel::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::ParentAboutToChange:
      if (parentWidget() != nullptr) parentWidget()->removeEventFilter(this);
      break;
    case QEvent::ParentChange:
      if (parentWidget() != nullptr) parentWidget()->installEventFilter(this);
      break;
    case QEvent::Polish:
      CaptionChanged();
      break;
    default:
      break;
  }
  return QLabel::event(event);
}

bool TLabel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::LayoutRequest) CaptionChanged();
  return QLabel::eventFilter(watched, event);
}

}  // namespace forms
