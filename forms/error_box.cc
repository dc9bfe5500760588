#include "forms/error_box.h"

#include <QMessageBox>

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
  box.exec();
}

}  // namespace forms
