// Forms built from a description: properties, controls, handlers, font and
// scaling, window flags and the scrolling client area.
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "forms/application.h"
#include "forms/button.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/forms_test.h"
#include "forms/label.h"
#include "forms/metrics.h"

namespace {

// What a form description would set; each test changes what it examines.
struct Description {
  // Together these defaults make a form that loads without error, so a test that changes one field
  // examines that field alone.
  QString borderIcons = QStringLiteral("biMaximize");
  QString color = QStringLiteral("clBtnFace");
  int fontHeight = 15;
  // The tests that keep the defaults expect unscaled geometry, so the 15-pixel font must measure
  // 17 as well.
  int textHeight = 17;
  QString handler = QStringLiteral("ButtonClick");
  bool hideEdit = false;
};

// QFont::pixelSize() also returns -1, for a font set in points, so a form that never applied
// FontHeight fails the comparison with 15 just as an unset field does.
constexpr int kUnknown = -1;

// A form set up the way uic sets up one from a .ui file.
class TTestForm : public forms::TForm {
 public:
  forms::TLabel* Label;
  forms::TEdit* Edit;
  forms::TButton* Button;
  QList<forms::TObject*> clicks;
  int fontSizeWhenControlsWereMade = kUnknown;

  void ButtonClick(forms::TObject* Sender) { clicks.append(Sender); }

  // Keeps the order of a generated form: handler, font and form properties first, then the
  // controls, and Loaded() last, when everything it may need has been set.
  explicit TTestForm(const Description& description) {
    Publish(QStringLiteral("ButtonClick"), &TTestForm::ButtonClick);
    setObjectName(QStringLiteral("TTestForm"));
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman")});
    // Overridden by FontHeight below: formFontGoesToEveryControl expects 15 pixels, while the
    // family set here must survive.
    font.setPointSize(11);
    setFont(font);
    setProperty("Left", 100);
    setProperty("Top", 50);
    setProperty("Width", 300);
    setProperty("Height", 200);
    setProperty("BorderIcons", description.borderIcons);
    setProperty("Color", description.color);
    setProperty("FontHeight", description.fontHeight);
    setProperty("PixelsPerInch", 96);
    setProperty("TextHeight", description.textHeight);
    // Taken after the last form property and just before the first control, so it shows whether
    // the final font was already in place.
    fontSizeWhenControlsWereMade = QWidget::font().pixelSize();
    Label = new forms::TLabel(this);
    Label->setGeometry(QRect(16, 40, 100, 17));
    Edit = new forms::TEdit(this);
    Edit->setGeometry(QRect(144, 40, 145, 25));
    // An explicit hide() is remembered by Qt, so showing the form later does not show this
    // control.
    if (description.hideEdit) Edit->hide();
    Button = new forms::TButton(this);
    Button->setGeometry(QRect(170, 120, 121, 25));
    Button->setProperty("OnClick", description.handler);
    Label->setText(QStringLiteral("Длина дистанции"));
    Loaded();
  }
};

}  // namespace

class FormTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsMoveIntoTheClientAreaInOrder() {
    // The inner braces matter: with parentheses, form(Description()) would declare a function
    // instead of making a form.
    TTestForm form{Description{}};
    const QList<QWidget*> controls =
        form.ClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // findChildren gives direct children in the order they were added, so this fails on a changed
    // order and also on any extra widget in the client area.
    QCOMPARE(controls, (QList<QWidget*>{form.Label, form.Edit, form.Button}));
    QCOMPARE(form.Edit->geometry(), QRect(144, 40, 145, 25));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.Label->isVisible() && form.Edit->isVisible() && form.Button->isVisible());
  }

  void aControlHiddenByTheDescriptionStaysHidden() {
    Description description;
    description.hideEdit = true;
    TTestForm form(description);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!form.Edit->isVisible());
    // Children of an unshown window are not visible either; this check proves that the hidden edit
    // box is not just a form that never appeared.
    QVERIFY(form.Button->isVisible());
  }

  void outerFrameTakesTheDesignedPlaceAndSize() {
    TTestForm form{Description{}};
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.frameGeometry(), QRect(100, 50, 300, 200));
    // Read only after the window is exposed, since the window system supplies the frame's margins.
    const QMargins frame = form.windowHandle()->frameMargins();
    // The designed size includes the frame. With margins of 4 left, right and below and 30 above,
    // the inside would be 292 by 166.
    QCOMPARE(form.size(),
             QSize(300 - frame.left() - frame.right(), 200 - frame.top() - frame.bottom()));
  }

  void borderIconsGiveATitleBarWithoutButtons_data() {
    QTest::addColumn<QString>("icons");
    QTest::newRow("maximise only") << "biMaximize";
    QTest::newRow("none") << "";
  }

  void borderIconsGiveATitleBarWithoutButtons() {
    QFETCH(QString, icons);
    Description description;
    description.borderIcons = icons;
    TTestForm form(description);
    // Both rows expect the same flags: CustomizeWindowHint drops Qt's default title bar hints, and
    // only the title itself is asked for again.
    QCOMPARE(form.windowFlags(), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  }

  void clientAreaHasTheButtonFaceColour() {
    TTestForm form{Description{}};
    QCOMPARE(form.ClientArea()->backgroundRole(), QPalette::Button);
    QVERIFY(form.ClientArea()->autoFillBackground());
  }

  void aFaultyDescriptionIsRefused_data() {
    QTest::addColumn<QString>("icons");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("handler");
    // Each row spoils one of the three values and keeps the other two valid, so the exception can
    // have only that cause.
    QTest::newRow("unknown colour") << "biMaximize"
                                    << "clPurple"
                                    << "ButtonClick";
    QTest::newRow("a colour no form uses") << "biMaximize"
                                           << "clWindow"
                                           << "ButtonClick";
    QTest::newRow("a border icon no form uses") << "biSystemMenu"
                                                << "clBtnFace"
                                                << "ButtonClick";
    QTest::newRow("unknown border icon") << "biHelpless"
                                         << "clBtnFace"
                                         << "ButtonClick";
    QTest::newRow("handler not published") << "biMaximize"
                                           << "clBtnFace"
                                           << "Button9Click";
  }

  void aFaultyDescriptionIsRefused() {
    QFETCH(QString, icons);
    QFETCH(QString, color);
    QFETCH(QString, handler);
    Description description;
    description.borderIcons = icons;
    description.color = color;
    description.handler = handler;
    // The whole constructor is the expression tested, so it does not matter whether setting the
    // property or Loaded() throws.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TTestForm{description});
  }

  void onClickIsBoundToThePublishedHandler() {
    TTestForm form{Description{}};
    form.Button->click();
    // click() runs the handler before it returns, so no waiting is needed; comparing the whole
    // list also catches a handler bound twice.
    QCOMPARE(form.clicks, (QList<forms::TObject*>{form.Button}));
  }

  void formFontGoesToEveryControl() {
    TTestForm form{Description{}};
    QCOMPARE(form.font().pixelSize(), 15);
    // In place before the first control was made, so none is measured twice.
    QCOMPARE(form.fontSizeWhenControlsWereMade, 15);
    QVERIFY(form.font().families().contains(QStringLiteral("Times New Roman")));
    for (QWidget* control : {static_cast<QWidget*>(form.Label), static_cast<QWidget*>(form.Edit),
                             static_cast<QWidget*>(form.Button)}) {
      QCOMPARE(control->font(), form.font());
    }
    // The edit box is its text height plus 8: 17 + 8 = 25, the same as its designed height.
    QCOMPARE(form.Edit->height(), 25);
    QCOMPARE(form.Label->height(), 17);
  }

  void controlsScaleWhenTheTextHeightDiffers() {
    // A font that renders taller than designed, on a 96-dpi screen.
    Description description;
    description.fontHeight = 20;
    TTestForm form(description);
    // Measured, not written as a number, because it depends on the fonts installed.
    const int height = forms::TextHeight(form.font());
    QCOMPARE(form.font().pixelSize(), 20);
    // Without a real difference in height the checks below would pass with no scaling done.
    QVERIFY(height != 17);
    const auto scaled = [height](int edge) { return forms::MulDiv(edge, height, 17); };
    // Edges are scaled, not sizes: right is 170 + 121 = 291 and bottom 120 + 25 = 145. At a height
    // of 22 the top goes to 155 and the bottom to 188, so the button is 33 high, where scaling 25
    // alone would give 32. The 1 is taken off because QRect's second point lies inside the
    // rectangle.
    QCOMPARE(form.Button->geometry(),
             QRect(QPoint(scaled(170), scaled(120)), QPoint(scaled(291) - 1, scaled(145) - 1)));
    QCOMPARE(form.Edit->pos(), QPoint(scaled(144), scaled(40)));
    QCOMPARE(form.Edit->width(), scaled(289) - scaled(144));
    // Height comes from the font, not from the edges: at 22 it is 30, where scaled edges (52 to
    // 84) would give 32.
    QCOMPARE(form.Edit->height(), height + 8);
    QCOMPARE(form.Label->pos(), QPoint(scaled(16), scaled(40)));
    QCOMPARE(form.Label->size(), form.Label->sizeHint());
    // The window is not scaled.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.frameGeometry(), QRect(100, 50, 300, 200));
  }

  void noScalingWhenTheTextHeightIsAsDesigned() {
    Description description;
    description.fontHeight = 20;
    description.textHeight = 0;  // a description that states none
    TTestForm form(description);
    // The font is the 20-pixel one that scales the controls in the test above, so only the missing
    // text height can keep them in place.
    QCOMPARE(form.Button->geometry(), QRect(170, 120, 121, 25));
  }

  void clientAreaFollowsTheControls() {
    TTestForm form{Description{}};
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!form.ScrollArea()->horizontalScrollBar()->isVisible());
    // A control moved beyond the window makes it scroll.
    form.Button->move(500, 120);
    // Retried, because the client area may catch up with the move only once events are processed.
    QTRY_VERIFY(form.ScrollArea()->horizontalScrollBar()->isVisible());
    // The button's right edge is now 500 + 121 = 621, and the bar's range is what the viewport
    // cannot show of that: 329 for a viewport 292 wide.
    QCOMPARE(form.ScrollArea()->horizontalScrollBar()->maximum(),
             621 - form.ScrollArea()->viewport()->width());
    QVERIFY(!form.ScrollArea()->verticalScrollBar()->isVisible());
    form.Button->move(170, 120);
    QTRY_VERIFY(!form.ScrollArea()->horizontalScrollBar()->isVisible());
  }

  void keysNoControlTakesDoNotScroll() {
    TTestForm form{Description{}};
    form.show();
    // Waits for an active window, not just an exposed one, since keyboard focus needs it.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.resize(100, 60);
    // The button's bottom edge at 145 is beyond a window 60 high, so there is room to scroll and a
    // value of 0 below means something.
    QTRY_VERIFY(form.ScrollArea()->verticalScrollBar()->isVisible());
    form.Button->setFocus(Qt::OtherFocusReason);
    form.ScrollArea()->verticalScrollBar()->setValue(0);
    QTest::keyClick(&form, Qt::Key_PageDown);
    QTest::keyClick(&form, Qt::Key_Down);
    QCOMPARE(form.ScrollArea()->verticalScrollBar()->value(), 0);
  }
};

int RunFormTests(int argc, char* argv[]) {
  // Needs the application object that forms_test_main makes before it calls any suite.
  FormTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "form_test.moc"
