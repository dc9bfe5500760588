// The error box on the screen: every message readable within the screen's
// free area, short ones centred over their window and as large as Qt's
// message box shows them, the same icon pixmaps in every box, the keys that
// close it, what a screen reader reads, and a window that goes while its box
// is open.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>

#include "forms/common/text.h"
#include "forms/qt/error_box.h"
#include "forms/qt/error_box_dialog.h"
#include "forms/qt/testing/testing.h"

namespace {

const QString kTitle = QStringLiteral("speed");

// The message for a distance text the integer reading refuses.
QString IntegerMessage(const QString& distance) {
  // Appended, not added: g++ 12 at -O3 warns wrongly of overlapping copies in
  // "..." + std::string.
  std::string message = "'";
  message += distance.toStdString();
  message += "' is not a valid integer value";
  return QString::fromStdString(forms::ErrorBoxText(message));
}

// ShowErrorBox for texts held as QString, converted to the API's UTF-8.
void ShowErrorBox(const QString& title, const QString& text, QWidget* over) {
  const QByteArray title8 = title.toUtf8();
  const QByteArray text8 = text.toUtf8();
  forms::qt::ShowErrorBox({title8.constData(), static_cast<std::size_t>(title8.size())},
                          {text8.constData(), static_cast<std::size_t>(text8.size())}, over);
}

// Runs `action` and, once a modal error box it opens is on the screen, hands
// the box to `inspect`, then dismisses it with its OK button if still open.
// False if no box opened.
bool WhileOpen(const std::function<void()>& action,
               const std::function<void(forms::ErrorBox*)>& inspect) {
  return forms::testing::WhileBoxIsOpen(action, inspect, "an error box on the screen").shown;
}

// What an open error box shows.
struct Reading {
  QString text;
  QRect geometry;
  QRect frame;
  QRect available;  // the free area of the box's screen
  QSize size;
  QRect ok;        // the OK button, within the box
  QRect textArea;  // the view showing the text, within the box
  bool okVisible = false;
  bool scrolls = false;
  bool wholeText = false;
  bool nothingCutAtTheRight = false;
  bool endVisible = false;  // after scrolling to the end, if it scrolls
};

Reading Read(forms::ErrorBox* box, const QString& message) {
  Reading reading;
  reading.text = box->Text();
  reading.geometry = box->geometry();
  reading.frame = box->frameGeometry();
  reading.available = box->screen()->availableGeometry();
  reading.size = box->size();
  const QAbstractButton* ok = box->Buttons()->button(QDialogButtonBox::Ok);
  reading.okVisible = ok->isVisible();
  reading.ok = QRect(ok->mapTo(box, QPoint(0, 0)), ok->size());
  const QTextEdit* view = box->TextView();
  reading.textArea = QRect(view->mapTo(box, QPoint(0, 0)), view->size());
  reading.scrolls = view->verticalScrollBar()->maximum() > 0;
  reading.wholeText = view->isVisible() && view->toPlainText() == message;
  const forms::testing::TextReach reach = forms::testing::ReachOfText(*box);
  reading.nothingCutAtTheRight = reach.nothingCutAtTheRight;
  reading.endVisible = reach.endVisible;
  return reading;
}

}  // namespace

class ErrorBoxTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QWidget> window_;

 private slots:
  void init() {
    window_ = std::make_unique<QWidget>();
    window_->setGeometry(160, 120, 481, 299);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  void cleanup() { window_.reset(); }

  // Each message on each screen, over a window in the middle of it: the box
  // is Qt's own message box in size and place, and a message too long for
  // it still shows whole. (Long messages of every shape are the library's,
  // tested on every port in forms_test.)
  void wholeMessageIsReadableWithinTheScreen_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QPoint>("windowAt");
    QTest::addColumn<bool>("scrolls");
    const struct {
      const char* name;
      QString message;
      bool scrolls;
    } messages[] = {
        {"short", IntegerMessage(QStringLiteral("abc")), false},
        {"markup shown as typed", IntegerMessage(QStringLiteral("<b>1</b>&amp;<br>2")), false},
        {"a sentence wrapped", IntegerMessage(QStringLiteral("12 km ").repeated(60)), false},
        {"a NUL in a long word",
         IntegerMessage(QStringLiteral("1") + QChar(0) + QString(32765, QLatin1Char('7'))), true},
    };
    for (const QScreen* screen : QGuiApplication::screens()) {
      const QRect area = screen->availableGeometry();
      for (const auto& row : messages) {
        QTest::addRow("%dx%d, %s", area.width(), area.height(), row.name)
            << row.message << area.center() - QPoint(240, 150) << row.scrolls;
      }
    }
  }

  void wholeMessageIsReadableWithinTheScreen() {
    QFETCH(QString, message);
    QFETCH(QPoint, windowAt);
    QFETCH(bool, scrolls);
    window_->move(windowAt);
    Reading box;
    QVERIFY(WhileOpen([&] { ShowErrorBox(kTitle, message, window_.get()); },
                      [&](forms::ErrorBox* open) { box = Read(open, message); }));
    QCOMPARE(box.text, message);  // every character, a NUL too
    QVERIFY2(box.available.contains(box.frame),
             qPrintable(QStringLiteral("frame %1,%2 %3x%4 outside %5x%6")
                            .arg(box.frame.x())
                            .arg(box.frame.y())
                            .arg(box.frame.width())
                            .arg(box.frame.height())
                            .arg(box.available.width())
                            .arg(box.available.height())));
    QVERIFY(box.okVisible);
    QVERIFY(QRect(QPoint(0, 0), box.size).contains(box.ok));
    QVERIFY(QRect(QPoint(0, 0), box.size).contains(box.textArea));
    QVERIFY(box.wholeText);
    QVERIFY(box.nothingCutAtTheRight);
    QVERIFY(box.endVisible);
    QCOMPARE(box.scrolls, scrolls);
    if (scrolls) return;
    // Otherwise the box is centred over the window, and as large as Qt's own
    // message box would be for the same message.
    const QPoint offCentre = box.geometry.center() - window_->geometry().center();
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(QStringLiteral("%1 pixels right, %2 down of the window's centre")
                            .arg(offCentre.x())
                            .arg(offCentre.y())));
    QMessageBox plain(QMessageBox::Critical, kTitle, message, QMessageBox::Ok, window_.get());
    plain.setTextFormat(Qt::PlainText);
    plain.setWindowModality(Qt::ApplicationModal);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QCOMPARE(box.size, plain.size());
  }

  void everyBoxPaintsTheSameIconPixmaps() {
    QApplication::setStyle(new forms::testing::ButtonIconsStyle);
    QList<qint64> icons, okIcons;
    for (int i = 0; i < 2; ++i) {
      const bool shown = WhileOpen(
          [&] { ShowErrorBox(kTitle, IntegerMessage(QStringLiteral("abc")), window_.get()); },
          [&](forms::ErrorBox* box) {
            box->grab();  // painted, as on the screen
            icons.append(box->IconPixmap().cacheKey());
            const QAbstractButton* ok = box->Buttons()->button(QDialogButtonBox::Ok);
            // At a device pixel ratio of 1, which gives the cached pixmap
            // itself rather than a copy marked with another ratio.
            const QPixmap okIcon = ok->icon().pixmap(ok->iconSize(), 1.0);
            okIcons.append(okIcon.isNull() ? 0 : okIcon.cacheKey());
          });
      QVERIFY(shown);
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
    QVERIFY(okIcons.first() != 0);
    // The pixmaps found in the global pixmap cache, not made and added anew.
    QCOMPARE(icons.last(), icons.first());
    QCOMPARE(okIcons.last(), okIcons.first());
  }

  void showsTheStyleCriticalIconTitleAndOneOkButton() {
    const QString message = IntegerMessage(QStringLiteral("abc"));
    const auto seen =
        forms::testing::WhileBoxIsOpen([&] { ShowErrorBox(kTitle, message, window_.get()); });
    QVERIFY(seen.shown);
    QCOMPARE(seen.title, kTitle);
    QCOMPARE(seen.shownText, message);
    QCOMPARE(seen.icon, QStyle::SP_MessageBoxCritical);
    QVERIFY(seen.iconIsTheStyles);
    QCOMPARE(seen.standardButtons, QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
    QCOMPARE(seen.buttonCount, 1);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QVERIFY(seen.visible);
  }

  // Which keys close the box, pressed as the user would, on its window.
  void enterEscAndSpaceCloseIt_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("a letter") << int(Qt::Key_A) << false;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << false;
  }

  void enterEscAndSpaceCloseIt() {
    QFETCH(int, key);
    QFETCH(bool, closes);
    bool open = true;
    QVERIFY(WhileOpen(
        [&] { ShowErrorBox(kTitle, IntegerMessage(QStringLiteral("abc")), window_.get()); },
        [&](forms::ErrorBox* box) {
          QTest::keyClick(box->windowHandle(), Qt::Key(key));
          open = box->isVisible();
        }));
    QCOMPARE(open, !closes);
  }

  // Clicked into, the text gives the keyboard focus no place: Space and
  // Enter still reach the OK button.
  void aClickOnTheTextLeavesTheKeysWithTheButton() {
    bool open = true;
    QVERIFY(WhileOpen(
        [&] { ShowErrorBox(kTitle, IntegerMessage(QStringLiteral("abc")), window_.get()); },
        [&](forms::ErrorBox* box) {
          QWidget* viewport = box->TextView()->viewport();
          QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
          QCOMPARE(box->focusWidget(), box->Buttons()->button(QDialogButtonBox::Ok));
          QTest::keyClick(box->windowHandle(), Qt::Key_Space);
          open = box->isVisible();
        }));
    QVERIFY(!open);
  }

  // A screen reader meets an alert named by the title that describes the
  // message, and in it a label that holds the message, the label of the
  // alert (a label related to nothing, Orca reads as text of its own, and
  // the message would be said twice).
  void screenReadersReadTheMessage() {
    const QString message = IntegerMessage(QStringLiteral("<b>x</b>"));
    QString name, description, labelText;
    QAccessible::Role role = QAccessible::NoRole;
    bool labelsTheAlert = false;
    QVERIFY(WhileOpen([&] { ShowErrorBox(kTitle, message, window_.get()); },
                      [&](forms::ErrorBox* box) {
                        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box);
                        role = alert->role();
                        name = alert->text(QAccessible::Name);
                        description = alert->text(QAccessible::Description);
                        for (int i = 0; i < alert->childCount(); ++i) {
                          QAccessibleInterface* child = alert->child(i);
                          if (child->role() != QAccessible::StaticText) continue;
                          labelText = child->text(QAccessible::Name);
                          for (const auto& [other, relation] :
                               child->relations(QAccessible::Labelled)) {
                            if (other->object() == box && relation == QAccessible::Labelled)
                              labelsTheAlert = true;
                          }
                        }
                      }));
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(name, kTitle);
    QCOMPARE(description, message);
    QCOMPARE(labelText, message);
    QVERIFY(labelsTheAlert);
  }

  // The window under the box goes while the box is open, taking the box with
  // it: nothing is left to dangle, and ShowErrorBox returns.
  void aParentDestroyedWhileTheBoxIsOpenTakesTheBoxWithIt() {
    QPointer<forms::ErrorBox> box;
    bool returned = false;
    QVERIFY(WhileOpen(
        [&] {
          ShowErrorBox(kTitle, IntegerMessage(QStringLiteral("abc")), window_.get());
          returned = true;
        },
        [&](forms::ErrorBox* open) {
          // In a timer's slot, inside the box's own event loop.
          box = open;
          window_.reset();
        }));
    QVERIFY(returned);
    QVERIFY(window_ == nullptr);
    QVERIFY(box.isNull());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }
};

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
