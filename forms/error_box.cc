#include "forms/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace forms {

QString ErrorBoxText(QString message) {
  if (message.isEmpty()) return message;
  char32_t last = message.back().unicode();
  if (message.size() >= 2 && message.back().isLowSurrogate() &&
      message.at(message.size() - 2).isHighSurrogate()) {
    last = QChar::surrogateToUcs4(message.at(message.size() - 2), message.back());
  }
  if (last > U'.') message += QLatin1Char('.');
  return message;
}

void ShowErrorBox(const QString& title, const QString& text, QWidget* over) {
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, over);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  const QPointer<QWidget> active = QApplication::activeWindow();
  box.exec();
  // Back to the window that was active, whose focus widget gets the focus
  // again (most window managers do this by themselves, not all).
  if (active != nullptr && active->isVisible()) active->activateWindow();
}

}  // namespace forms
