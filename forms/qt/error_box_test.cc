// The error box on the screen: every message readable within the screen's
// free area, short ones exactly as Qt's message box shows them, and the same
// icon pixmaps in every box.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "forms/common/rules.h"
#include "forms/qt/error_box.h"
#include "forms/qt/testing.h"

namespace {

const QString kTitle = QStringLiteral("speed");

// The message for a distance text the integer reading refuses.
QString IntegerMessage(const QString& distance) {
  return QString::fromStdString(
      forms::ErrorBoxText("'" + distance.toStdString() + "' is not a valid integer value"));
}

// Runs `action` and, once a modal message box it opens is on the screen,
// hands the box to `inspect`, then dismisses it with its OK button. False if
// no box opened.
bool WhileOpen(const std::function<void()>& action,
               const std::function<void(QMessageBox*)>& inspect) {
  return forms::testing::WhileBoxIsOpen(action, inspect, "an error box on the screen").shown;
}

// What an open error box shows.
struct Reading {
  QString text;
  QRect frame;
  QRect available;  // the free area of the box's screen
  QSize size;
  QRect ok;        // the OK button, within the box
  QRect textArea;  // the label or view showing the text, within the box
  bool okVisible = false;
  bool inView = false;  // in a text view of its own rather than Qt's label
  bool wholeText = false;
  bool nothingCutAtTheRight = false;
  bool endVisible = false;  // after scrolling to the end, if it scrolls
};

Reading Read(QMessageBox* box, const QString& message) {
  Reading reading;
  reading.text = box->text();
  reading.frame = box->frameGeometry();
  reading.available = box->screen()->availableGeometry();
  reading.size = box->size();
  const QAbstractButton* ok = box->button(QMessageBox::Ok);
  reading.okVisible = ok->isVisible();
  reading.ok = QRect(ok->mapTo(box, QPoint(0, 0)), ok->size());
  const auto* view = box->findChild<QTextEdit*>();
  reading.inView = view != nullptr && view->isVisible();
  if (reading.inView) {
    reading.textArea = QRect(view->mapTo(box, QPoint(0, 0)), view->size());
    reading.wholeText = view->toPlainText() == message;
    reading.nothingCutAtTheRight = view->horizontalScrollBar()->maximum() == 0 &&
                                   view->document()->idealWidth() <= view->viewport()->width();
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QTextCursor end(view->document());
    end.movePosition(QTextCursor::End);
    reading.endVisible = view->viewport()->rect().contains(view->cursorRect(end));
  } else {
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    reading.textArea = QRect(label->mapTo(box, QPoint(0, 0)), label->size());
    reading.wholeText = label->isVisible() && label->text() == message;
    reading.nothingCutAtTheRight = label->minimumSizeHint().width() <= label->width();
    reading.endVisible = label->heightForWidth(label->width()) <= label->height();
  }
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

  // Each message on each screen, over a window in the middle of it.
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
        {"a sentence wrapped", IntegerMessage(QStringLiteral("12 km ").repeated(60)), false},
        {"one word of 32767 characters",
         IntegerMessage(QString(32766, QLatin1Char('7')) + QLatin1Char('x')), true},
        {"a NUL in a long word",
         IntegerMessage(QStringLiteral("1") + QChar(0) + QString(32765, QLatin1Char('7'))), true},
        {"words for many screens",
         IntegerMessage(QStringLiteral("1 ").repeated(16383) + QLatin1Char('x')), true},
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
    QVERIFY(WhileOpen([&] { forms::ShowErrorBox(kTitle, message, window_.get()); },
                      [&](QMessageBox* open) { box = Read(open, message); }));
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
    QCOMPARE(box.inView, scrolls);
    if (scrolls) return;
    // Otherwise the box is Qt's own message box, as it always was.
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
          [&] {
            forms::ShowErrorBox(kTitle, IntegerMessage(QStringLiteral("abc")), window_.get());
          },
          [&](QMessageBox* box) {
            box->grab();  // painted, as on the screen
            icons.append(box->iconPixmap().cacheKey());
            const QAbstractButton* ok = box->button(QMessageBox::Ok);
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
};

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
