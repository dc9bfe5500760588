#include "forms/qt/button.h"

#include <QKeyEvent>

namespace forms {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  // Outside a dialog Qt makes a button default only when asked: an
  // auto-default button is the default one exactly while it has the focus,
  // and then Enter presses it.
  setAutoDefault(true);
  connect(this, &QAbstractButton::clicked, this, [this] { RunHandler(OnClick, this); });
}

std::string TButton::Caption() const { return text().toStdString(); }

void TButton::SetCaption(std::string_view caption) {
  setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void TButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      focusNextPrevChild(true);
      event->accept();
      return;
    case Qt::Key_Left:
    case Qt::Key_Up:
      focusNextPrevChild(false);
      event->accept();
      return;
    default:
      QPushButton::keyPressEvent(event);
  }
}

}  // namespace forms
