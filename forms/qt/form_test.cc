// The Qt port's forms: the controls in the scrolling client area, the frame
// and its flags and Motif hints, the colour, the installed font, the label
// relation, and keys no control takes. (What a description may say is
// forms/common's, tested in forms_common_test; what every form does on the
// screen is the library's suite, forms_test.)
#include <QAccessible>
#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <array>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

#include "forms/common/scaling.h"
#include "forms/qt/application.h"
#include "forms/qt/button.h"
#include "forms/qt/edit.h"
#include "forms/qt/form.h"
#include "forms/qt/label.h"
#include "forms/qt/testing/testing.h"

using forms::testing::ClientWidget;
using forms::testing::ScrollArea;
using forms::testing::Widget;
using forms::testing::WindowManagerHints;

namespace {

// What a form description says; each test changes what it examines.
struct Description {
  std::string borderIcons = "biMaximize";
  std::string color = "clBtnFace";
  int fontHeight = 15;
  int textHeight = 17;
  std::string handler = "ButtonClick";
  bool hideEdit = false;
  std::string labelClick;  // a button's property on the label
  std::string editFocus;   // a label's property on the edit box
  std::string labelFocus;  // the control the label names

  // The description itself, pointing into the strings above.
  const forms::FormDescription& Form() {
    controls_ = {{
        {.type = forms::ControlClass::kLabel,
         .name = "Label",
         .bounds = {16, 40, 100, 17},
         .text = "Длина дистанции",
         .onClick = labelClick,
         .focusControl = labelFocus},
        {.type = forms::ControlClass::kEdit,
         .name = "Edit",
         .bounds = {144, 40, 145, 25},
         .visible = !hideEdit,
         .focusControl = editFocus},
        {.type = forms::ControlClass::kButton,
         .name = "Button",
         .bounds = {170, 120, 121, 25},
         .onClick = handler},
    }};
    form_ = {.name = "TTestForm",
             .caption = "Test",
             .frame = {100, 50, 300, 200},
             .borderIcons = borderIcons,
             .color = color,
             .fontName = "Times New Roman",
             .fontHeight = fontHeight,
             .pixelsPerInch = 96,
             .textHeight = textHeight,
             .controls = controls_};
    return form_;
  }

 private:
  std::array<forms::ControlDescription, 3> controls_;
  forms::FormDescription form_;
};

class TTestForm : public forms::TForm {
 public:
  forms::TLabel* Label = nullptr;
  forms::TEdit* Edit = nullptr;
  forms::TButton* Button = nullptr;
  // Published for the description's OnClick; what a click does is the
  // library suite's to test.
  void ButtonClick(forms::TObject* /*Sender*/) {}

  TTestForm(const forms::FormKey& key, const forms::FormDescription& description)
      : TForm(key, description) {
    Field("Label", Label);
    Field("Edit", Edit);
    Field("Button", Button);
    Publish("ButtonClick", &TTestForm::ButtonClick);
  }
};

std::unique_ptr<TTestForm> Make(Description& description) {
  return forms::CreateForm<TTestForm>(description.Form());
}

}  // namespace

class FormTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsMoveIntoTheClientAreaInOrder() {
    Description description;
    auto form = Make(description);
    const QList<QWidget*> controls =
        ClientWidget(*form)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(controls,
             (QList<QWidget*>{Widget(form->Label), Widget(form->Edit), Widget(form->Button)}));
    QCOMPARE(Widget(form->Edit)->geometry(), QRect(144, 40, 145, 25));
    Widget(form)->show();
    QVERIFY(QTest::qWaitForWindowExposed(Widget(form.get())));
    QVERIFY(Widget(form->Label)->isVisible() && Widget(form->Edit)->isVisible() &&
            Widget(form->Button)->isVisible());
  }

  // The label of a box is its accessible label, each way: Orca reads the
  // relation, not only the name Qt gives the box from it.
  void aLabelIsTheAccessibleLabelOfItsFocusControl() {
    Description description;
    description.labelFocus = "Edit";
    auto form = Make(description);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Widget(form->Edit));
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(Widget(form->Label));
    QVERIFY(box != nullptr && label != nullptr);
    // Qt names each relation by what the other control is to this one.
    const auto labels = box->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), label->object());
    const auto labelled = label->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.first().first->object(), box->object());
  }

  void aControlHiddenByTheDescriptionStaysHidden() {
    Description description;
    description.hideEdit = true;
    auto form = Make(description);
    Widget(form)->show();
    QVERIFY(QTest::qWaitForWindowExposed(Widget(form.get())));
    QVERIFY(!Widget(form->Edit)->isVisible());
    QVERIFY(Widget(form->Button)->isVisible());
  }

  void outerFrameTakesTheDesignedPlaceAndSize() {
    Description description;
    auto form = Make(description);
    Widget(form)->show();
    QVERIFY(QTest::qWaitForWindowExposed(Widget(form.get())));
    QCOMPARE(Widget(form)->frameGeometry(), QRect(100, 50, 300, 200));
    const QMargins frame = Widget(form)->windowHandle()->frameMargins();
    QCOMPARE(Widget(form)->size(),
             QSize(300 - frame.left() - frame.right(), 200 - frame.top() - frame.bottom()));
  }

  // The window flags leave the title bar without buttons either way; what
  // tells the two apart is what the window manager is told may be done with
  // the window (see window_hints_test.cc for the X server's side).
  void borderIconsGiveATitleBarWithoutButtons_data() {
    QTest::addColumn<QString>("icons");
    QTest::addColumn<bool>("maximizable");
    QTest::newRow("maximise only") << "biMaximize" << true;
    QTest::newRow("none") << "" << false;
  }

  void borderIconsGiveATitleBarWithoutButtons() {
    QFETCH(QString, icons);
    QFETCH(bool, maximizable);
    Description description;
    description.borderIcons = icons.toStdString();
    auto form = Make(description);
    QCOMPARE(Widget(form)->windowFlags(),
             Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const forms::MotifHints& hints = WindowManagerHints(*form);
    QVERIFY(hints.flags & forms::MotifHints::kFunctions);
    QCOMPARE((hints.functions & forms::MotifHints::kMaximize) != 0, maximizable);
    QVERIFY(hints.functions & forms::MotifHints::kMinimize);
  }

  void clientAreaHasTheButtonFaceColour() {
    Description description;
    auto form = Make(description);
    // Painted in the palette's button face, which a colour of its own tells
    // from the window colour many themes share; in a corner no control covers.
    QPalette palette = Widget(form)->palette();
    palette.setColor(QPalette::Button, QColor(200, 120, 40));
    Widget(form)->setPalette(palette);
    const QWidget* client = ClientWidget(*form);
    const QPoint corner =
        client->mapTo(Widget(form.get()), QPoint(client->width() - 2, client->height() - 2));
    QCOMPARE(Widget(form)->grab().toImage().pixelColor(corner), QColor(200, 120, 40));
  }

  void formFontGoesToEveryControl() {
    Description description;
    auto form = Make(description);
    QCOMPARE(Widget(form)->font().pixelSize(), 15);
    // Times New Roman's metric twin, which the program's package depends on,
    // named as installed so that no fallback search is needed.
    QCOMPARE(Widget(form)->font().families(), QStringList{QStringLiteral("Liberation Serif")});
    QCOMPARE(QFontInfo(Widget(form)->font()).family(), QStringLiteral("Liberation Serif"));
    for (QWidget* control : std::initializer_list<QWidget*>{Widget(form->Label), Widget(form->Edit),
                                                            Widget(form->Button)}) {
      QCOMPARE(control->font(), Widget(form)->font());
    }
    QCOMPARE(Widget(form->Edit)->height(), 25);
    QCOMPARE(Widget(form->Label)->height(), 17);
  }

  void clientAreaFollowsTheControls() {
    Description description;
    auto form = Make(description);
    Widget(form)->show();
    QVERIFY(QTest::qWaitForWindowExposed(Widget(form.get())));
    QVERIFY(!ScrollArea(*form)->horizontalScrollBar()->isVisible());
    // A control moved beyond the window makes it scroll.
    Widget(form->Button)->move(500, 120);
    QTRY_VERIFY(ScrollArea(*form)->horizontalScrollBar()->isVisible());
    QCOMPARE(ScrollArea(*form)->horizontalScrollBar()->maximum(),
             621 - ScrollArea(*form)->viewport()->width());
    QVERIFY(!ScrollArea(*form)->verticalScrollBar()->isVisible());
    Widget(form->Button)->move(170, 120);
    QTRY_VERIFY(!ScrollArea(*form)->horizontalScrollBar()->isVisible());
    // An enlarged window only gains space, of the client area's colour.
    Widget(form)->resize(700, 500);
    QTRY_COMPARE(ClientWidget(*form)->geometry(),
                 QRect(QPoint(0, 0), ScrollArea(*form)->viewport()->size()));
  }

  void keysNoControlTakesDoNotScroll() {
    Description description;
    auto form = Make(description);
    Widget(form)->show();
    QVERIFY(QTest::qWaitForWindowActive(Widget(form.get())));
    Widget(form)->resize(100, 60);
    QTRY_VERIFY(ScrollArea(*form)->verticalScrollBar()->isVisible());
    Widget(form->Button)->setFocus(Qt::OtherFocusReason);
    ScrollArea(*form)->verticalScrollBar()->setValue(0);
    QTest::keyClick(Widget(form.get()), Qt::Key_PageDown);
    QTest::keyClick(Widget(form.get()), Qt::Key_Down);
    QCOMPARE(ScrollArea(*form)->verticalScrollBar()->value(), 0);
  }
};

int main(int argc, char* argv[]) {
  forms::TApplication application(argc, argv);
  FormTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "form_test.moc"
