// Helpers for the QtTest suites of the forms library and of the forms built
// on it. Test code only.
#ifndef SPEED_FORMS_QT_TESTING_H_
#define SPEED_FORMS_QT_TESTING_H_

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>
#include <functional>

namespace forms::testing {

// Puts icons on dialog buttons, as the styles of the X11 and Wayland
// desktops do and the offscreen platform's does not, so that an error box
// paints what a desktop user sees.
class ButtonIconsStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// What a message box showed while it was open.
struct SeenBox {
  bool shown = false;
  QString title;
  QString text;
  Qt::TextFormat textFormat = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons standardButtons;
  qsizetype buttonCount = 0;
  Qt::WindowModality modality = Qt::NonModal;
  bool visible = false;
};

// Runs `action` and, if a modal message box opens meanwhile, records what it
// shows and dismisses it with its OK button (or, lacking one, rejects it).
inline SeenBox WhileBoxIsOpen(const std::function<void()>& action) {
  SeenBox seen;
  QTimer watcher;
  watcher.setInterval(5);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || seen.shown) return;
    seen.shown = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.textFormat = box->textFormat();
    seen.icon = box->icon();
    seen.standardButtons = box->standardButtons();
    seen.buttonCount = box->buttons().size();
    seen.modality = box->windowModality();
    seen.visible = box->isVisible();
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
      ok->click();
    } else {
      box->reject();
    }
  });
  watcher.start();
  action();
  watcher.stop();
  return seen;
}

}  // namespace forms::testing

#endif  // SPEED_FORMS_QT_TESTING_H_
