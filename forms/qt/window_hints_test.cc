// The Motif hints a form gives an X11 window manager, from its border icons.
#include <QTest>

#include "forms/qt/application.h"
#include "forms/qt/window_hints.h"

using forms::MotifHints;

class WindowHintsTest : public QObject {
  Q_OBJECT

 private slots:
  // The values as the window manager reads them (Motif's MwmUtil.h), word
  // for word: a title bar without buttons, maximising only with biMaximize.
  void hintsAreMotifsWords_data() {
    QTest::addColumn<bool>("maximize");
    QTest::addColumn<std::uint32_t>("functions");
    QTest::newRow("maximise only (the main window)") << true << 0x1eU;  // resize, move, min, max
    QTest::newRow("no border icons") << false << 0x0eU;                 // resize, move, minimise
  }

  void hintsAreMotifsWords() {
    QFETCH(bool, maximize);
    QFETCH(std::uint32_t, functions);
    const MotifHints hints = forms::MotifHintsFor(maximize);
    QCOMPARE(hints.flags, 0x3U);  // functions, decorations
    QCOMPARE(hints.functions, functions);
    QCOMPARE(hints.decorations, 0xeU);  // border, resize handles, title
  }
};

int main(int argc, char* argv[]) {
  forms::TApplication application(argc, argv);
  WindowHintsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_hints_test.moc"
