// Labels, edit boxes and buttons, and the guard around every handler.
#include <QAccessible>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QTest>
#include <QtMath>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "forms/qt/application.h"
#include "forms/qt/button.h"
#include "forms/qt/edit.h"
#include "forms/qt/label.h"
#include "forms/qt/testing/testing.h"
#include "runtime/errors.h"

using forms::testing::WhileBoxIsOpen;
using forms::testing::Widget;

namespace {

// Counts the key presses that reach a widget.
class KeyCounter : public QObject {
 public:
  int presses = 0;

 protected:
  // Passes the event on to the base class, which filters nothing out, so counting a key press does
  // not keep it from the widget.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) ++presses;
    return QObject::eventFilter(watched, event);
  }
};

// Sized in pixels and not in points, so that the heights the tests expect do not depend on the
// screen's density.
QFont FormFont(int pixelSize) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace

// QTest calls init before and cleanup after each test function, and again for each row of its
// data, so a test starts with a new, hidden window and no controls. Controls made through
// NewLabel, NewEdit and NewButton live until cleanup; a test that must destroy a control itself
// holds it in its own unique_ptr instead.
class ControlsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QWidget> window_;
  // The controls made in the window, which go before it.
  std::vector<std::unique_ptr<forms::TObject>> controls_;

  template <class Control>
  Control* Keep(std::unique_ptr<Control> control) {
    controls_.push_back(std::move(control));
    // Read back from the vector because `control` is empty after the move. The pointer stays good
    // when the vector grows, since that moves the unique_ptrs and not the controls they own.
    return static_cast<Control*>(controls_.back().get());
  }
  forms::TLabel* NewLabel() { return Keep(forms::testing::MakeLabel(window_.get())); }
  forms::TEdit* NewEdit() { return Keep(forms::testing::MakeEdit(window_.get())); }
  forms::TButton* NewButton() { return Keep(forms::testing::MakeButton(window_.get())); }

 private slots:
  void init() {
    window_ = std::make_unique<QWidget>();
    // The fixed heights expected below, 17 for a line of a label and 25 for an edit box, hold for
    // this font size.
    window_->setFont(FormFont(15));
    window_->resize(400, 300);
  }

  void cleanup() {
    controls_.clear();
    window_.reset();
  }

  // ---- TLabel

  void labelKeepsQLabelsOwnSettings() {
    auto* plain = NewLabel();
    plain->SetCaption("one\rtwo");
    auto* spaced = NewLabel();
    // The margin counts on both sides and the indent once in each direction, so this label is 2 *
    // 6 + 10 = 22 pixels wider and 22 higher than the plain one.
    Widget(spaced)->setMargin(6);
    Widget(spaced)->setIndent(10);
    spaced->SetCaption("one\rtwo");
    // The indent goes before the text on each edge it is aligned to: left and top.
    QCOMPARE(Widget(spaced)->size(), Widget(plain)->size() + QSize(2 * 6 + 10, 2 * 6 + 10));
    auto* right = NewLabel();
    right->SetAutoSize(false);
    Widget(right)->setGeometry(0, 0, 200, 40);
    Widget(right)->setAlignment(Qt::AlignRight | Qt::AlignTop);
    right->SetCaption("x");
    auto* left = NewLabel();
    left->SetAutoSize(false);
    Widget(left)->setGeometry(0, 0, 200, 40);
    left->SetCaption("x");
    // Box, font and caption are the same for both labels, so the pictures can differ only through
    // the alignment, which setting a caption must therefore leave alone.
    QVERIFY(Widget(right)->grab().toImage() != Widget(left)->grab().toImage());
  }

  void labelPaintsEachLineBreakAsANewLine() {
    auto* broken = NewLabel();
    broken->SetCaption("one\rtwo");
    auto* fed = NewLabel();
    fed->SetCaption("one\ntwo");
    QCOMPARE(Widget(broken)->size(), Widget(fed)->size());
    QCOMPARE(Widget(broken)->grab().toImage(), Widget(fed)->grab().toImage());
  }

  void labelShowsPlainTextFromTheTopLeft() {
    auto* label = NewLabel();
    // Markup makes a good probe: were it read as rich text, the tags would vanish and the width
    // measured below would be that of four characters instead of eleven.
    label->SetCaption("<b>bold</b>");
    QCOMPARE(Widget(label)->textFormat(), Qt::PlainText);
    QCOMPARE(Widget(label)->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(
        Widget(label)->sizeHint().width(),
        qCeil(
            QFontMetricsF(Widget(label)->font()).horizontalAdvance(QStringLiteral("<b>bold</b>"))));
  }

  void selfSizingLabelFitsCaptionAndFont() {
    auto* label = NewLabel();
    // Starts with a box much larger than the text, so the label has to shrink to fit, and away
    // from the origin, so a lost position would show.
    Widget(label)->setGeometry(10, 20, 300, 100);
    label->SetCaption("Время:");
    QCOMPARE(Widget(label)->pos(), QPoint(10, 20));
    QCOMPARE(Widget(label)->height(), 17);
    QCOMPARE(
        Widget(label)->width(),
        qCeil(QFontMetricsF(Widget(label)->font()).horizontalAdvance(QStringLiteral("Время:"))));
    label->SetCaption("one\rtwo");
    QCOMPARE(Widget(label)->size(), Widget(label)->sizeHint());
    QVERIFY(Widget(label)->height() >= 2 * 17);
    // The font changes with no new caption, so the label has to fit itself to the font change
    // alone: two lines of 30 pixel characters need more than 60 pixels.
    Widget(label)->setFont(FormFont(30));
    QCOMPARE(Widget(label)->size(), Widget(label)->sizeHint());
    QVERIFY(Widget(label)->height() > 2 * 30);
    QCOMPARE(Widget(label)->pos(), QPoint(10, 20));
  }

  void fixedLabelKeepsItsBoxAndWraps() {
    auto* label = NewLabel();
    label->SetAutoSize(false);
    Widget(label)->setWordWrap(true);
    Widget(label)->setGeometry(48, 152, 217, 97);
    label->SetCaption(
        "Дистанция: 100000000 м\rВремя: 12 мин 70 сек \r"
        "Скорость: очень длинная строка, которая не помещается");
    // A second occasion to resize, after the caption: neither may move or stretch a label whose
    // AutoSize is off.
    Widget(label)->setFont(FormFont(20));
    QCOMPARE(Widget(label)->geometry(), QRect(48, 152, 217, 97));
    // Wrapped, the text needs more than its three lines and more than the box.
    QVERIFY(Widget(label)->heightForWidth(217) >
            3 * QFontMetrics(Widget(label)->font()).lineSpacing());
    // The text overflows the 97 pixels of the box, so the unchanged geometry above means the label
    // held its size and not that the text happened to fit.
    QVERIFY(Widget(label)->heightForWidth(217) > 97);
  }

  // ---- TEdit

  void editHeightIsTextHeightPlusEight_data() {
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("design font") << 15;
    // One and a half times 15 is 22.5, which rounds to 23 when halves go away from zero.
    QTest::newRow("144 dpi") << 23;
    QTest::newRow("small") << 10;
  }

  void editHeightIsTextHeightPlusEight() {
    QFETCH(int, pixelSize);
    auto* edit = NewEdit();
    // The height of 60 asked for here must not last: the box keeps its width but derives its
    // height from the font.
    Widget(edit)->setGeometry(144, 40, 145, 60);
    Widget(edit)->setFont(FormFont(pixelSize));
    QCOMPARE(Widget(edit)->height(), forms::TextHeight(Widget(edit)->font()) + 8);
    // The check above uses TextHeight on its expected side, so an error there could go unseen;
    // this one pins the real number, 17 + 8.
    if (pixelSize == 15) QCOMPARE(Widget(edit)->height(), 25);
    Widget(edit)->resize(145, 80);
    QCOMPARE(Widget(edit)->height(), forms::TextHeight(Widget(edit)->font()) + 8);
  }

  void editTakesAnyTextUpTo32767Characters() {
    auto* edit = NewEdit();
    // Letters, a comma, a tab and a sign are all kept: the box does not filter for numbers. The
    // Cyrillic letter is one character here and the two bytes D0 96 in the UTF-8 that Text()
    // returns.
    Widget(edit)->setText(QStringLiteral("-1,5eЖ\t$x"));
    QCOMPARE(edit->Text(), "-1,5e\xd0\x96\t$x");
    Widget(edit)->setText(QString(40000, QLatin1Char('7')));
    // Set by the program, too, a text is cut there. (What the user pastes
    // and types is the library's rule, tested on every port in forms_test.)
    QCOMPARE(Widget(edit)->text().size(), 32767);
  }

  // A screen reader reads a box's value in runs of text attributes: the
  // whole text is one run from any offset in it, so that all of it is read
  // (Orca said "10" for "100" when each run held no character), up to the
  // longest text; otherwise the box is Qt's line edit to screen readers.
  void editTellsScreenReadersItsWholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("distance") << QStringLiteral("100");
    QTest::newRow("time") << QStringLiteral("12,7");
    QTest::newRow("one character") << QStringLiteral("Ж");
    QTest::newRow("empty") << QString();
    QTest::newRow("longest") << QString(32767, QLatin1Char('9'));
  }

  void editTellsScreenReadersItsWholeText() {
    QFETCH(QString, text);
    // Held here and not through NewEdit, so that the test can destroy the box before it ends and
    // see its interface go.
    std::unique_ptr<forms::TEdit> made = forms::testing::MakeEdit(window_.get());
    forms::TEdit* edit = made.get();
    Widget(edit)->setText(text);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Widget(edit));
    QVERIFY(accessible != nullptr);
    // From here to the editable interface the checks cover what AccessibleEdit hands on to Qt's
    // own line edit interface.
    QCOMPARE(accessible->object(), Widget(edit));
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Value), text);
    QVERIFY(accessible->state().editable);
    QVERIFY(accessible->editableTextInterface() != nullptr);
    QAccessibleTextInterface* content = accessible->textInterface();
    QVERIFY(content != nullptr);
    QCOMPARE(content->characterCount(), text.size());
    QCOMPARE(content->text(0, static_cast<int>(text.size())), text);
    // The start, middle and last character: 0, 1 and 2 for "100". For the empty text, max turns -1
    // into 0, and all three offsets are 0.
    for (const int offset :
         {0, static_cast<int>(text.size()) / 2, std::max(0, static_cast<int>(text.size()) - 1)}) {
      // Starting from -1, a value that is no valid answer, shows whether attributes() filled in
      // both ends, even where the right answer is 0.
      int start = -1;
      int end = -1;
      QCOMPARE(content->attributes(offset, &start, &end), QString());
      QCOMPARE(start, 0);
      QCOMPARE(end, text.size());
    }
    Widget(edit)->setCursorPosition(static_cast<int>(text.size()));
    QCOMPARE(content->cursorPosition(), text.size());
    // The interface goes with the box.
    const QAccessible::Id id = QAccessible::uniqueId(accessible);
    // The id was read beforehand because `accessible` points to an object that goes with the box
    // and may not be used after this line.
    made.reset();
    QCOMPARE(QAccessible::accessibleInterface(id), nullptr);
  }

  // What was in the box, where the caret and selection were, what came in,
  // and what the box then holds.
  void editKeepsThePastedTextUpToItsFirstLineBreak_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::newRow("trailing LF") << "" << 0 << 0 << "4,30\n"
                                 << "4,30";
    QTest::newRow("trailing CR LF") << "" << 0 << 0 << "4,30\r\n"
                                    << "4,30";
    QTest::newRow("second line dropped") << "" << 0 << 0 << "12,7\nabc"
                                         << "12,7";
    QTest::newRow("CR alone") << "" << 0 << 0 << "12,7\rabc"
                              << "12,7";
    // The caret row that replaces text: "25" takes the place of the first two characters of "100",
    // and the last 0 stays, giving "250".
    QTest::newRow("over a selection, text after the caret kept") << "100" << 0 << 2 << "25\n"
                                                                 << "250";
    // With the caret after the 1, only the "2" before the first break goes in, so "1,5" becomes
    // "12,5".
    QTest::newRow("into the middle") << "1,5" << 1 << 0 << "2\r\n3\n4"
                                     << "12,5";
    // The part before the first break is empty, so the box keeps its 100.
    QTest::newRow("starting with a break: nothing") << "100" << 3 << 0 << "\nabc"
                                                    << "100";
    QTest::newRow("tab goes in") << "" << 0 << 0 << "1\t2"
                                 << "1\t2";
    QTest::newRow("spaces go in") << "" << 0 << 0 << " 12,7 "
                                  << " 12,7 ";
  }

  void editKeepsThePastedTextUpToItsFirstLineBreak() {
    QFETCH(QString, before);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    window_->show();
    // The menu's Paste (the slot) and a drop of dragged text, Qt's own ways
    // in; Ctrl+V, with these cases, is the forms suite's
    // (forms/testing/forms_test.cc), on every port.
    for (int way = 0; way < 2; ++way) {
      // A new box for each way in, so that the drop starts from `before` and not from what the
      // paste left.
      const std::unique_ptr<forms::TEdit> made = forms::testing::MakeEdit(window_.get());
      forms::TEdit* edit = made.get();
      Widget(edit)->setText(before);
      // A length of 0 selects nothing and just puts the caret at the start position.
      Widget(edit)->setSelection(selectionStart, selectionLength);
      Widget(edit)->show();
      QApplication::clipboard()->setText(pasted);
      if (way == 0) {
        Widget(edit)->paste();
      } else {
        // Dropped where the caret is (a drop replaces no selection).
        if (selectionLength > 0) Widget(edit)->del();
        QMimeData data;
        data.setText(pasted);
        // Qt's line edit inserts dropped text at the point of the drop, so the centre of the
        // caret's rectangle makes the text land where a paste would put it.
        const QPoint at(Widget(edit)->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
        // The three events are sent straight to the box in the order a real drag brings them, so
        // no drag has to be started and no pointer moved.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Widget(edit), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Widget(edit), &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Widget(edit), &drop);
      }
      QCOMPARE(Widget(edit)->text(), after);
    }
  }

  void editSelectsAllUnlessFocusedByMouse_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("selectsAll");
    QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
    QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << true;
    QTest::newRow("window activated") << int(Qt::ActiveWindowFocusReason) << true;
    QTest::newRow("program") << int(Qt::OtherFocusReason) << true;
    QTest::newRow("shortcut") << int(Qt::ShortcutFocusReason) << true;
    QTest::newRow("mouse") << int(Qt::MouseFocusReason) << false;
    // Closing the box's own menu gives the focus back with this reason; selecting everything then
    // would replace the caret or selection the user had before opening it.
    QTest::newRow("menu closed") << int(Qt::PopupFocusReason) << false;
  }

  void editSelectsAllUnlessFocusedByMouse() {
    QFETCH(int, reason);
    QFETCH(bool, selectsAll);
    auto* other = NewEdit();
    auto* edit = NewEdit();
    Widget(edit)->move(0, 40);
    Widget(edit)->setText(QStringLiteral("12,7"));
    // Moving the caret also drops any selection, so what is selected at the end comes from the
    // focus event.
    Widget(edit)->setCursorPosition(2);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    Widget(other)->setFocus(Qt::OtherFocusReason);
    // The event is made by hand because the reason is what is being tested, and some, such as a
    // menu closing, would be awkward to bring about for real.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::FocusReason(reason));
    QCoreApplication::sendEvent(Widget(edit), &focusIn);
    QCOMPARE(Widget(edit)->selectedText(), selectsAll ? QStringLiteral("12,7") : QString());
  }

  void editClickedWithTheMouseKeepsTheCaretWhereClicked() {
    auto* other = NewEdit();
    auto* edit = NewEdit();
    Widget(edit)->move(0, 40);
    Widget(edit)->setText(QStringLiteral("12,7"));
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // The other box takes the focus first, so that the click has to bring it over, with the mouse
    // as its reason.
    Widget(other)->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(Widget(edit), Qt::LeftButton, Qt::NoModifier,
                      QPoint(Widget(edit)->width() - 5, 10));
    QCOMPARE(QApplication::focusWidget(), Widget(edit));
    QVERIFY(!Widget(edit)->hasSelectedText());
  }

  void editLetsEnterAndEscapeDoNothing_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
  }

  void editLetsEnterAndEscapeDoNothing() {
    QFETCH(int, key);
    auto* edit = NewEdit();
    Widget(edit)->setText(QStringLiteral("100"));
    // Qt offers a key press that a widget ignores to its parent, so a filter on the window counts
    // the keys the box let through.
    KeyCounter parent;
    window_->installEventFilter(&parent);
    QObject connections;  // ends the connections below with this test
    int emitted = 0;
    connect(Widget(edit), &QLineEdit::returnPressed, &connections, [&] { ++emitted; });
    // Qt's line edit sends this signal on Enter and also when it loses the focus. The latter can
    // happen in cleanup, when `emitted` is gone, so the connection has to end with the test.
    connect(Widget(edit), &QLineEdit::editingFinished, &connections, [&] { ++emitted; });
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), Widget(edit));
    // Off both ends of the text, so that a caret moved to either end would be noticed; it also
    // drops the selection made when the box got the focus.
    Widget(edit)->setCursorPosition(1);
    QTest::keyClick(Widget(edit), Qt::Key(key));
    QCOMPARE(Widget(edit)->text(), QStringLiteral("100"));
    QCOMPARE(Widget(edit)->cursorPosition(), 1);
    QCOMPARE(parent.presses, 0);  // not passed on to the window either
    QCOMPARE(emitted, 0);
  }

  void editHidesItsSelectionWithoutTheFocus_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("the theme at start") << false;
    QTest::newRow("a dark theme chosen while running") << true;
  }

  void editHidesItsSelectionWithoutTheFocus() {
    QFETCH(bool, dark);
    const QPalette start = QApplication::palette();
    // A failed QCOMPARE returns from the test at once; the guard puts the palette back then too,
    // so a dark theme cannot leak into later tests.
    const auto restore = qScopeGuard([&start] { QApplication::setPalette(start); });
    auto* edit = NewEdit();
    Widget(edit)->setText(QStringLiteral("100"));
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    if (dark) {
      QPalette night = start;
      for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        night.setColor(group, QPalette::Base, QColor(30, 30, 30));
        night.setColor(group, QPalette::Text, QColor(230, 230, 230));
        night.setColor(group, QPalette::Highlight, QColor(40, 90, 200));
        night.setColor(group, QPalette::HighlightedText, Qt::white);
      }
      // Set with the box already on the screen, so that the box has to take up a palette change
      // and not just the colours it was made with.
      QApplication::setPalette(night);
    }
    Widget(edit)->setFocus(Qt::TabFocusReason);
    QCOMPARE(Widget(edit)->selectedText(), QStringLiteral("100"));
    const QImage focusedWithSelection = Widget(edit)->grab().toImage();

    // Another window takes the focus: the box, now inactive, looks as if
    // nothing were selected, in whatever theme.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!Widget(edit)->hasFocus());
    const QImage inactive = Widget(edit)->grab().toImage();
    // The second picture is of the same inactive box with truly nothing selected; if the two are
    // equal, the selection left no trace.
    Widget(edit)->deselect();
    QCOMPARE(inactive, Widget(edit)->grab().toImage());
    // Guards the comparison above: had the selection been invisible with the focus too, the equal
    // pictures would prove nothing.
    QVERIFY(focusedWithSelection != inactive);
    QCOMPARE(Widget(edit)->text(), QStringLiteral("100"));

    // Back in the window, the whole text is selected again.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // The selection was removed above, so this one is made anew by the focus coming back with the
    // window.
    QCOMPARE(Widget(edit)->selectedText(), QStringLiteral("100"));
  }

  // ---- TButton and the handler guard

  void buttonCaptionIsUtf8() {
    auto* button = NewButton();
    button->SetCaption("Вычислить");
    QCOMPARE(button->Caption(), std::string("Вычислить"));
    QCOMPARE(Widget(button)->text(), QStringLiteral("Вычислить"));
  }

  // The kinds of error and their texts are the library's (forms_test);
  // what is Qt's own is a message holding a NUL, which Qt's box shows whole
  // (no Windows box or edit box can carry one).
  void anErrorQuotingANulShowsWhole() {
    auto* button = NewButton();
    button->OnClick = [](forms::TObject*) {
      // The length is given because a plain C string would end at the NUL. The quoted part is 5
      // characters, the NUL among them, and the rest 29, which makes 34.
      throw runtime::EConvertError(std::string("'1\0x' is not a valid integer value", 34));
    };
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // The click belongs inside the lambda: its handler throws while the click is being delivered,
    // and the box comes up from there.
    const auto box = WhileBoxIsOpen([&] { QTest::mouseClick(Widget(button), Qt::LeftButton); });
    QVERIFY(box.shown);
    // One character longer than the message thrown: a full stop is added at the end, and the text
    // after the NUL is still there.
    QCOMPARE(box.text, QString::fromUtf8("'1\0x' is not a valid integer value.", 35));
    // The box bears the application's title, which comes from this test's file name.
    QCOMPARE(box.title, QStringLiteral("forms_controls_test"));
  }
};

int main(int argc, char* argv[]) {
  // Qt needs its application object before the first widget is made, and init makes one for each
  // test.
  forms::TApplication application(argc, argv);
  ControlsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "controls_test.moc"
