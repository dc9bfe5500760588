// The main window on a screen of 144 logical dots per inch, run twice: with
// QT_FONT_DPI=144, and on a screen of one and a half times the base density
// (cmake/screen_at_one_and_a_half.json), where Qt would scale the whole window by
// 1.5 had the program not rounded its factor down to 1. Either way the font
// grows by 144/96, the controls' edges by the ratio of the new text height to
// the designed 17 pixels, while the window keeps its designed place and size
// in device pixels and scrolls.
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "forms/application.h"
#include "forms/common/scaling.h"
#include "forms/testing/qt/testing.h"
#include "mainwindow/form1_fixture.h"
#include "mainwindow/mainwindow.h"

using forms::testing::ClientWidget;
using forms::testing::ScrollArea;
using forms::testing::Widget;

class MainWindowDensityTest : public QObject {
  Q_OBJECT

 private:
  mainwindow::testing::Form1Fixture form_;
  int textHeight_ = 0;

  // A designed edge at the density of this screen.
  int Scaled(int designed) const { return forms::ScaleByRatio(designed, textHeight_, 17); }

  QRect ScaledBounds(int left, int top, int width, int height) const {
    return QRect(QPoint(Scaled(left), Scaled(top)),
                 QPoint(Scaled(left + width) - 1, Scaled(top + height) - 1));
  }

 private slots:
  void initTestCase() {
    QCOMPARE(QApplication::primaryScreen()->logicalDotsPerInchY(), 144.0);
    QCOMPARE(QApplication::primaryScreen()->devicePixelRatio(), 1.0);
    form_.Open();
    QVERIFY(QTest::qWaitForWindowActive(Widget(form_.get())));
    textHeight_ = forms::TextHeight(Widget(form_)->font());
  }

  void cleanupTestCase() { form_.Release(); }

  void fontGrowsWithTheDensity() {
    QCOMPARE(Widget(form_)->font().pixelSize(), 23);  // 15 * 144 / 96, rounded
    QVERIFY(textHeight_ > 17);
    for (QWidget* control : ClientWidget(*form_)->findChildren<QWidget*>()) {
      QCOMPARE(control->font().pixelSize(), 23);
    }
  }

  void controlEdgesScaleByTheTextHeight() {
    QCOMPARE(Widget(form_->Label4)->geometry(), ScaledBounds(48, 152, 217, 97));
    QCOMPARE(Widget(form_->Button1)->geometry(), ScaledBounds(328, 176, 121, 25));
    QCOMPARE(Widget(form_->Button2)->geometry(), ScaledBounds(328, 224, 121, 25));
    // Edit boxes take their height from the font.
    const QRect edit1 = ScaledBounds(144, 40, 145, 25);
    QCOMPARE(Widget(form_->Edit1)->geometry(),
             QRect(edit1.topLeft(), QSize(edit1.width(), textHeight_ + 8)));
    const QRect edit2 = ScaledBounds(144, 104, 145, 25);
    QCOMPARE(Widget(form_->Edit2)->geometry(),
             QRect(edit2.topLeft(), QSize(edit2.width(), textHeight_ + 8)));
    // Self-sizing labels keep their scaled corner and fit their text again.
    QCOMPARE(Widget(form_->Label1)->pos(), QPoint(Scaled(16), Scaled(40)));
    QCOMPARE(Widget(form_->Label2)->pos(), QPoint(Scaled(24), Scaled(112)));
    QCOMPARE(Widget(form_->Label3)->pos(), QPoint(Scaled(24), Scaled(8)));
    for (forms::TLabel* label : {form_->Label1, form_->Label2, form_->Label3}) {
      QCOMPARE(Widget(label)->size(), Widget(label)->sizeHint());
      QCOMPARE(Widget(label)->height(), textHeight_);
    }
  }

  void windowKeepsItsPlaceAndSizeAndScrolls() {
    QCOMPARE(Widget(form_)->frameGeometry(), QRect(653, 274, 481, 299));
    // Button1's scaled right edge and Button2's scaled bottom edge lie
    // outside the window.
    QTRY_VERIFY(ScrollArea(*form_)->horizontalScrollBar()->isVisible());
    QVERIFY(ScrollArea(*form_)->verticalScrollBar()->isVisible());
    QCOMPARE(ScrollArea(*form_)->horizontalScrollBar()->maximum(),
             Scaled(328 + 121) - ScrollArea(*form_)->viewport()->width());
    QCOMPARE(ScrollArea(*form_)->verticalScrollBar()->maximum(),
             Scaled(224 + 25) - ScrollArea(*form_)->viewport()->height());
  }
};

int main(int argc, char* argv[]) {
  forms::TApplication application(argc, argv);
  MainWindowDensityTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "mainwindow_density_test.moc"
