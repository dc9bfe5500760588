// Forms built from a description: properties, controls, handlers, font and
// scaling, window flags and the scrolling client area.
#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "forms/common/scaling.h"
#include "forms/qt/application.h"
#include "forms/qt/button.h"
#include "forms/qt/edit.h"
#include "forms/qt/form.h"
#include "forms/qt/label.h"
#include "forms/qt/testing.h"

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

  // The description itself, pointing into the strings above.
  const forms::FormDescription& Form() {
    controls_ = {{
        {.type = forms::ControlClass::kLabel,
         .name = "Label",
         .bounds = {16, 40, 100, 17},
         .text = "Длина дистанции",
         .onClick = labelClick},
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
  QList<forms::TObject*> clicks;

  void ButtonClick(forms::TObject* Sender) { clicks.append(Sender); }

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
        form->ClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(controls, (QList<QWidget*>{form->Label, form->Edit, form->Button}));
    QCOMPARE(form->Edit->geometry(), QRect(144, 40, 145, 25));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(form->Label->isVisible() && form->Edit->isVisible() && form->Button->isVisible());
  }

  void controlsAreFoundByTheirNames() {
    Description description;
    auto form = Make(description);
    QCOMPARE(form->FindComponent("Label"), static_cast<forms::TObject*>(form->Label));
    QCOMPARE(form->FindComponent("Edit"), static_cast<forms::TObject*>(form->Edit));
    QCOMPARE(form->FindComponent("Button"), static_cast<forms::TObject*>(form->Button));
    QVERIFY(form->FindComponent("label") == nullptr);  // names are matched as written
    QVERIFY(form->FindComponent("Label1") == nullptr);
  }

  void aControlHiddenByTheDescriptionStaysHidden() {
    Description description;
    description.hideEdit = true;
    auto form = Make(description);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(!form->Edit->isVisible());
    QVERIFY(form->Button->isVisible());
  }

  void outerFrameTakesTheDesignedPlaceAndSize() {
    Description description;
    auto form = Make(description);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->frameGeometry(), QRect(100, 50, 300, 200));
    const QMargins frame = form->windowHandle()->frameMargins();
    QCOMPARE(form->size(),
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
    QCOMPARE(form->windowFlags(), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const forms::MotifHints& hints = form->WindowManagerHints();
    QVERIFY(hints.flags & forms::MotifHints::kFunctions);
    QCOMPARE((hints.functions & forms::MotifHints::kMaximize) != 0, maximizable);
    QVERIFY(hints.functions & forms::MotifHints::kMinimize);
  }

  void clientAreaHasTheButtonFaceColour() {
    Description description;
    auto form = Make(description);
    // Painted in the palette's button face, which a colour of its own tells
    // from the window colour many themes share; in a corner no control covers.
    QPalette palette = form->palette();
    palette.setColor(QPalette::Button, QColor(200, 120, 40));
    form->setPalette(palette);
    const QWidget* client = form->ClientArea();
    const QPoint corner =
        client->mapTo(form.get(), QPoint(client->width() - 2, client->height() - 2));
    QCOMPARE(form->grab().toImage().pixelColor(corner), QColor(200, 120, 40));
  }

  void aFaultyDescriptionIsRefused_data() {
    QTest::addColumn<QString>("icons");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("handler");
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
    description.borderIcons = icons.toStdString();
    description.color = color.toStdString();
    description.handler = handler.toStdString();
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Make(description));
  }

  // A property on a class that does not have it is refused before any
  // control is built: a focus control on an edit box would otherwise be
  // set as a label's, and a label's OnClick would never run.
  void aPropertyOfAnotherClassIsRefused() {
    Description focusOnEdit;
    focusOnEdit.editFocus = "Label";
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Make(focusOnEdit));
    Description clickOnLabel;
    clickOnLabel.labelClick = "ButtonClick";
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Make(clickOnLabel));
  }

  void onClickIsBoundToThePublishedHandler() {
    Description description;
    auto form = Make(description);
    form->Button->click();
    QCOMPARE(form->clicks, (QList<forms::TObject*>{form->Button}));
  }

  void formFontGoesToEveryControl() {
    Description description;
    auto form = Make(description);
    QCOMPARE(form->font().pixelSize(), 15);
    // Times New Roman's metric twin, which the program's package depends on,
    // named as installed so that no fallback search is needed.
    QCOMPARE(form->font().families(), QStringList{QStringLiteral("Liberation Serif")});
    QCOMPARE(QFontInfo(form->font()).family(), QStringLiteral("Liberation Serif"));
    for (QWidget* control : {static_cast<QWidget*>(form->Label), static_cast<QWidget*>(form->Edit),
                             static_cast<QWidget*>(form->Button)}) {
      QCOMPARE(control->font(), form->font());
    }
    QCOMPARE(form->Edit->height(), 25);
    QCOMPARE(form->Label->height(), 17);
  }

  void controlsScaleWhenTheTextHeightDiffers() {
    // A font that renders taller than designed, on a 96-dpi screen.
    Description description;
    description.fontHeight = 20;
    auto form = Make(description);
    const int height = forms::TextHeight(form->font());
    QCOMPARE(form->font().pixelSize(), 20);
    QVERIFY(height != 17);
    const auto scaled = [height](int edge) { return forms::ScaleByRatio(edge, height, 17); };
    QCOMPARE(form->Button->geometry(),
             QRect(QPoint(scaled(170), scaled(120)), QPoint(scaled(291) - 1, scaled(145) - 1)));
    QCOMPARE(form->Edit->pos(), QPoint(scaled(144), scaled(40)));
    QCOMPARE(form->Edit->width(), scaled(289) - scaled(144));
    QCOMPARE(form->Edit->height(), height + 8);
    QCOMPARE(form->Label->pos(), QPoint(scaled(16), scaled(40)));
    QCOMPARE(form->Label->size(), form->Label->sizeHint());
    // The window is not scaled.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->frameGeometry(), QRect(100, 50, 300, 200));
  }

  void noScalingWhenTheTextHeightIsAsDesigned() {
    Description description;
    description.fontHeight = 20;
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(20);
    description.textHeight = forms::TextHeight(font);  // as this font renders here
    auto form = Make(description);
    QCOMPARE(form->Button->geometry(), QRect(170, 120, 121, 25));
  }

  void clientAreaFollowsTheControls() {
    Description description;
    auto form = Make(description);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(!form->ScrollArea()->horizontalScrollBar()->isVisible());
    // A control moved beyond the window makes it scroll.
    form->Button->move(500, 120);
    QTRY_VERIFY(form->ScrollArea()->horizontalScrollBar()->isVisible());
    QCOMPARE(form->ScrollArea()->horizontalScrollBar()->maximum(),
             621 - form->ScrollArea()->viewport()->width());
    QVERIFY(!form->ScrollArea()->verticalScrollBar()->isVisible());
    form->Button->move(170, 120);
    QTRY_VERIFY(!form->ScrollArea()->horizontalScrollBar()->isVisible());
    // An enlarged window only gains space, of the client area's colour.
    form->resize(700, 500);
    QTRY_COMPARE(form->ClientArea()->geometry(),
                 QRect(QPoint(0, 0), form->ScrollArea()->viewport()->size()));
  }

  void keysNoControlTakesDoNotScroll() {
    Description description;
    auto form = Make(description);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->resize(100, 60);
    QTRY_VERIFY(form->ScrollArea()->verticalScrollBar()->isVisible());
    form->Button->setFocus(Qt::OtherFocusReason);
    form->ScrollArea()->verticalScrollBar()->setValue(0);
    QTest::keyClick(form.get(), Qt::Key_PageDown);
    QTest::keyClick(form.get(), Qt::Key_Down);
    QCOMPARE(form->ScrollArea()->verticalScrollBar()->value(), 0);
  }
};

int main(int argc, char* argv[]) {
  forms::TApplication application(argc, argv);
  FormTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "form_test.moc"
