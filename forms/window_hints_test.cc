// The Motif hints a form gives an X11 window manager, from its border icons.
#include <QTest>

#include "forms/forms_test.h"
#include "forms/window_hints.h"

using forms::BorderIcons;
using forms::MotifHints;

// The expected masks in the table are built from the constants of MotifHints itself, so a wrong
// constant would go unnoticed there; bitsAreMotifs compares with plain numbers to catch that.
class WindowHintsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this slot first, then calls borderIconsGiveTheHints once per row. The eight rows
  // cover every combination of the three icons.
  void borderIconsGiveTheHints_data() {
    // Names and types here must match the QFETCH calls, and each row streams its values in this
    // column order.
    QTest::addColumn<bool>("systemMenu");
    QTest::addColumn<bool>("minimize");
    QTest::addColumn<bool>("maximize");
    QTest::addColumn<std::uint32_t>("functions");
    QTest::addColumn<std::uint32_t>("decorations");
    // Minimising belongs here because no row's functions depend on the minimise icon: even "none"
    // expects 0x4 | 0x2 | 0x8 = 0xe.
    const std::uint32_t always = MotifHints::kMove | MotifHints::kResize | MotifHints::kMinimize;
    const std::uint32_t frame =
        MotifHints::kBorder | MotifHints::kResizeHandles | MotifHints::kTitle;
    const std::uint32_t maximize = MotifHints::kMaximize;
    const std::uint32_t close = MotifHints::kClose;
    const std::uint32_t menu = MotifHints::kMenuButton;
    QTest::newRow("maximise only: no buttons, yet maximises")
        << false << false << true << (always | maximize) << frame;
    QTest::newRow("none") << false << false << false << always << frame;
    // Expects the same as "none": without the system menu the minimise icon changes neither field.
    QTest::newRow("minimise without system menu: no button")
        << false << true << false << always << frame;
    QTest::newRow("minimise and maximise without system menu")
        << false << true << true << (always | maximize) << frame;
    QTest::newRow("system menu: menu and close")
        << true << false << false << (always | close) << (frame | menu);
    // Functions are 0xe | 0x20 | 0x10 = 0x3e, decorations 0xe | 0x10 | 0x40 = 0x5e.
    QTest::newRow("system menu and maximise")
        << true << false << true << (always | close | maximize)
        << (frame | menu | MotifHints::kMaximizeButton);
    // The minimise icon adds only its button, 0x20 in the decorations; the functions stay 0x2e, as
    // with the system menu alone.
    QTest::newRow("system menu and minimise") << true << true << false << (always | close)
                                              << (frame | menu | MotifHints::kMinimizeButton);
    QTest::newRow("all") << true << true << true << (always | close | maximize)
                         << (frame | menu | MotifHints::kMinimizeButton |
                             MotifHints::kMaximizeButton);
  }

  void borderIconsGiveTheHints() {
    QFETCH(bool, systemMenu);
    QFETCH(bool, minimize);
    QFETCH(bool, maximize);
    QFETCH(std::uint32_t, functions);
    QFETCH(std::uint32_t, decorations);
    const MotifHints hints = forms::MotifHintsFor(BorderIcons{systemMenu, minimize, maximize});
    // Both bits are needed in every row, since the window manager ignores a field whose bit is
    // unset.
    QCOMPARE(hints.flags, MotifHints::kFunctions | MotifHints::kDecorations);
    QCOMPARE(hints.functions, functions);
    QCOMPARE(hints.decorations, decorations);
  }

  // The values as the window manager reads them (Motif's MwmUtil.h): the main
  // window's hints, word for word.
  void bitsAreMotifs() {
    const MotifHints hints = forms::MotifHintsFor(BorderIcons{false, false, true});
    QCOMPARE(hints.flags, 0x3U);        // functions, decorations
    QCOMPARE(hints.functions, 0x1eU);   // resize, move, minimise, maximise
    QCOMPARE(hints.decorations, 0xeU);  // border, resize handles, title
    const MotifHints all = forms::MotifHintsFor(BorderIcons{true, true, true});
    QCOMPARE(all.functions, 0x3eU);    // ... and close
    QCOMPARE(all.decorations, 0x7eU);  // ... menu, minimise and maximise buttons
  }
};

// Returns 0 only when no test failed.
int RunWindowHintsTests(int argc, char* argv[]) {
  WindowHintsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_hints_test.moc"
