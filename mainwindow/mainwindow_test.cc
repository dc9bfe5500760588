// The main window as the user meets it: start-up state, the report, the error
// box, keyboard and focus, the decimal separator and closing. Runs on the
// offscreen platform with a German locale (comma as decimal symbol).
#include <QFontInfo>
#include <QFontMetricsF>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtMath>
#include <memory>

#include "forms/application.h"
#include "forms/qt/testing.h"
#include "mainwindow/form1_fixture.h"
#include "mainwindow/mainwindow.h"

using forms::testing::ScopedEnvironment;
using forms::testing::WhileBoxIsOpen;

namespace {

const QString kStartingReport =
    QStringLiteral("Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0,46 км/час");

std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  mainwindow::testing::Form1Fixture form_;

  void Calculate(const QString& distance, const QString& time) {
    form_->Edit1->setText(distance);
    form_->Edit2->setText(time);
    form_->Button1->click();
  }

 private slots:
  void init() {
    form_.Open();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  void cleanup() { form_.Release(); }

  void fieldsAreTheControlsOfTheDescription() {
    const std::pair<QWidget*, const char*> fields[] = {
        {form_->Edit1, "Edit1"},     {form_->Edit2, "Edit2"},    {form_->Label1, "Label1"},
        {form_->Label2, "Label2"},   {form_->Label3, "Label3"},  {form_->Label4, "Label4"},
        {form_->Button1, "Button1"}, {form_->Button2, "Button2"}};
    for (const auto& [control, name] : fields) {
      QCOMPARE(control->objectName(), QLatin1String(name));
      QCOMPARE(control->parentWidget(), form_->ClientArea());
      QVERIFY(control->isVisible());
    }
  }

  void windowOpensAtItsDesignedPlace() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Первая программа ЖРН"));
    QCOMPARE(form_->frameGeometry(), QRect(653, 274, 481, 299));
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(form_->minimumSize().width() <= 1 && form_->maximumSize().width() > 10000);
    // The client area paints the theme's button face (clBtnFace) where no
    // control stands, below the heading and left of the edit boxes; a colour
    // of its own tells it from the window colour, which many themes share.
    QPalette palette = form_->palette();
    palette.setColor(QPalette::Button, QColor(200, 120, 40));
    form_->setPalette(palette);
    const QPoint bare = form_->ClientArea()->mapTo(form_.get(), QPoint(4, 140));
    QCOMPARE(form_->grab().toImage().pixelColor(bare), QColor(200, 120, 40));
  }

  void controlsStartWithTheirDesignedTexts() {
    QCOMPARE(form_->Label1->text(), QStringLiteral("Длина дистанции"));
    QCOMPARE(form_->Label2->text(), QStringLiteral("Время:"));
    QCOMPARE(form_->Label3->text(),
             QStringLiteral("Программа вычислит скорость преодоления дистанции"));
    QCOMPARE(form_->Label4->Caption(), Utf8(QStringLiteral("Программа готова к расчёту")));
    QCOMPARE(form_->Edit1->Text(), "100");
    QCOMPARE(form_->Edit2->Text(), "12,7");
    QCOMPARE(form_->Button1->text(), QStringLiteral("Вычислить"));
    QCOMPARE(form_->Button2->text(), QStringLiteral("Завершить"));
  }

  void controlsStandAtTheirDesignedPlaces() {
    QCOMPARE(form_->Label4->geometry(), QRect(48, 152, 217, 97));
    QVERIFY(form_->Label4->wordWrap());
    QCOMPARE(form_->Edit1->geometry(), QRect(144, 40, 145, 25));
    QCOMPARE(form_->Edit2->geometry(), QRect(144, 104, 145, 25));
    QCOMPARE(form_->Button1->geometry(), QRect(328, 176, 121, 25));
    QCOMPARE(form_->Button2->geometry(), QRect(328, 224, 121, 25));
    // The self-sizing labels keep their designed corner and fit their text,
    // one 17-pixel line high.
    const std::pair<forms::TLabel*, QPoint> labels[] = {{form_->Label1, QPoint(16, 40)},
                                                        {form_->Label2, QPoint(24, 112)},
                                                        {form_->Label3, QPoint(24, 8)}};
    for (const auto& [label, corner] : labels) {
      QCOMPARE(label->pos(), corner);
      QCOMPARE(label->size(), label->sizeHint());
      QCOMPARE(label->height(), 17);
      QCOMPARE(label->width(),
               qCeil(QFontMetricsF(label->font()).horizontalAdvance(label->text())));
    }
  }

  void everyControlUsesTheFormsFont() {
    QCOMPARE(form_->font().pixelSize(), 15);
    // Times New Roman's metric twin, which the program's package depends on,
    // named as installed so that no fallback search is needed.
    QCOMPARE(form_->font().families(), QStringList{QStringLiteral("Liberation Serif")});
    QCOMPARE(QFontInfo(form_->font()).family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(forms::TextHeight(form_->font()), 17);
    for (QWidget* control : form_->ClientArea()->findChildren<QWidget*>()) {
      QCOMPARE(control->font(), form_->font());
    }
  }

  void focusStartsInTheDistanceWithItsTextSelected() {
    QCOMPARE(QApplication::focusWidget(), form_->Edit1);
    QCOMPARE(form_->Edit1->selectedText(), QStringLiteral("100"));
    // Typing replaces it.
    QTest::keyClicks(form_->Edit1, QStringLiteral("250"));
    QCOMPARE(form_->Edit1->text(), QStringLiteral("250"));
  }

  void startingTextsGiveTheStartingReport() {
    form_->Button1->click();
    QCOMPARE(form_->Label4->Caption(), Utf8(kStartingReport));
    QCOMPARE(form_->Label4->text(),
             QStringLiteral("Дистанция: 100 м\nВремя: 12 мин 70 сек \nСкорость: 0,46 км/час"));
    QCOMPARE(form_->Label4->geometry(), QRect(48, 152, 217, 97));
    // The same texts again give the same report.
    form_->Button1->click();
    QCOMPARE(form_->Label4->Caption(), Utf8(kStartingReport));
  }

  void aNewTimeReplacesTheWholeReport() {
    form_->Button1->click();
    Calculate(QStringLiteral("100"), QStringLiteral("0,5"));
    QCOMPARE(form_->Label4->Caption(),
             Utf8(QStringLiteral("Дистанция: 100 м\rВремя: 0 мин 50 сек \rСкорость: 7,20 км/час")));
  }

  void clickingTheButtonWithTheMouseCalculates() {
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(form_->Label4->Caption(), Utf8(kStartingReport));
  }

  void errorsShowInTheErrorBox_data() {
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("message");
    QTest::newRow("distance not a number") << "abc"
                                           << "12,7"
                                           << "'abc' is not a valid integer value.";
    QTest::newRow("empty distance") << ""
                                    << "12,7"
                                    << "'' is not a valid integer value.";
    QTest::newRow("distance out of range") << "2147483648"
                                           << "1"
                                           << "'2147483648' is not a valid integer value.";
    QTest::newRow("markup stays text") << "<b>1</b>"
                                       << "1"
                                       << "'<b>1</b>' is not a valid integer value.";
    QTest::newRow("point instead of comma") << "100"
                                            << "12.7"
                                            << "'12.7' is not a valid floating point value.";
    QTest::newRow("time beyond a double") << "100"
                                          << "1E400"
                                          << "Floating point overflow.";
    QTest::newRow("time too large to split") << "100"
                                             << "1E17"
                                             << "Invalid floating point operation.";
    QTest::newRow("zero time") << "100"
                               << "0"
                               << "Floating point division by zero.";
    QTest::newRow("nothing in no time") << "0"
                                        << "0"
                                        << "Invalid floating point operation.";
  }

  void errorsShowInTheErrorBox() {
    QFETCH(QString, distance);
    QFETCH(QString, time);
    QFETCH(QString, message);
    form_->Button1->click();  // a report to keep
    form_->Edit1->setText(distance);
    form_->Edit2->setText(time);

    const auto box = WhileBoxIsOpen([&] { form_->Button1->click(); });

    QVERIFY(box.shown);
    QCOMPARE(box.text, message);
    QCOMPARE(box.shownText, message);
    QCOMPARE(box.title, QString::fromStdString(forms::Application->Title()));
    QCOMPARE(box.title, QStringLiteral("mainwindow_test"));
    QCOMPARE(box.icon, QStyle::SP_MessageBoxCritical);
    QVERIFY(box.iconIsTheStyles);
    QCOMPARE(box.standardButtons, QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
    QCOMPARE(box.buttonCount, 1);
    QCOMPARE(box.modality, Qt::ApplicationModal);
    QVERIFY(box.visible);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The window is as it was, and carries on.
    QCOMPARE(form_->Label4->Caption(), Utf8(kStartingReport));
    QCOMPARE(form_->Edit1->text(), distance);
    QCOMPARE(form_->Edit2->text(), time);
    QVERIFY(form_->isVisible());
    Calculate(QStringLiteral("100"), QStringLiteral("1"));
    QCOMPARE(form_->Label4->Caption(),
             Utf8(QStringLiteral("Дистанция: 100 м\rВремя: 1 мин 0 сек \rСкорость: 6,00 км/час")));
  }

  void startingCaptionStaysAfterAFailure() {
    form_->Edit2->setText(QStringLiteral("0"));
    QVERIFY(WhileBoxIsOpen([&] { form_->Button1->click(); }).shown);
    QCOMPARE(form_->Label4->Caption(), Utf8(QStringLiteral("Программа готова к расчёту")));
  }

  void focusReturnsWhereItWasAfterTheErrorBox() {
    form_->Edit2->setText(QStringLiteral("0"));
    QTest::keyClick(form_->Edit1, Qt::Key_Tab);
    QTest::keyClick(form_->Edit2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    QVERIFY(WhileBoxIsOpen([&] { QTest::keyClick(form_->Button1, Qt::Key_Return); }).shown);
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QTRY_COMPARE(QApplication::focusWidget(), form_->Button1);
  }

  void tabCyclesThroughEditsAndButtons_data() {
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
  }

  void tabCyclesThroughEditsAndButtons() {
    QFETCH(bool, backwards);
    QList<QWidget*> order{form_->Edit1, form_->Edit2, form_->Button1, form_->Button2};
    if (backwards) std::reverse(order.begin() + 1, order.end());
    for (qsizetype step = 1; step <= order.size(); ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                      backwards ? Qt::ShiftModifier : Qt::NoModifier);
      QCOMPARE(QApplication::focusWidget(), order[step % order.size()]);
    }
  }

  void editsSelectTheirTextWhenTabbedInto() {
    form_->Edit2->deselect();
    QTest::keyClick(form_->Edit1, Qt::Key_Tab);
    QCOMPARE(form_->Edit2->selectedText(), QStringLiteral("12,7"));
    QTest::keyClick(form_->Edit2, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(form_->Edit1->selectedText(), QStringLiteral("100"));
  }

  void aFocusedButtonShowsAsDefault() {
    QVERIFY(!form_->Button1->isDefault());
    QVERIFY(!form_->Button2->isDefault());
    QTest::keyClick(form_->Edit1, Qt::Key_Tab);
    QTest::keyClick(form_->Edit2, Qt::Key_Tab);
    QVERIFY(form_->Button1->isDefault());
    QVERIFY(!form_->Button2->isDefault());
    QTest::keyClick(form_->Button1, Qt::Key_Tab);
    QVERIFY(!form_->Button1->isDefault());
    QVERIFY(form_->Button2->isDefault());
    QTest::keyClick(form_->Button2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->Edit1);
    QVERIFY(!form_->Button1->isDefault());
    QVERIFY(!form_->Button2->isDefault());
  }

  void keysPressTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }

  void keysPressTheFocusedButton() {
    QFETCH(int, key);
    QTest::keyClick(form_->Edit1, Qt::Key_Tab);
    QTest::keyClick(form_->Edit2, Qt::Key_Tab);
    QTest::keyClick(form_->Button1, Qt::Key(key));
    QCOMPARE(form_->Label4->Caption(), Utf8(kStartingReport));
  }

  void arrowsMoveTheFocusFromAButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("Right") << int(Qt::Key_Right) << "Button1"
                           << "Button2";
    QTest::newRow("Down") << int(Qt::Key_Down) << "Button1"
                          << "Button2";
    QTest::newRow("Left") << int(Qt::Key_Left) << "Button1"
                          << "Edit2";
    QTest::newRow("Up") << int(Qt::Key_Up) << "Button1"
                        << "Edit2";
    QTest::newRow("Right wraps") << int(Qt::Key_Right) << "Button2"
                                 << "Edit1";
    QTest::newRow("Left back") << int(Qt::Key_Left) << "Button2"
                               << "Button1";
  }

  void arrowsMoveTheFocusFromAButton() {
    QFETCH(int, key);
    QFETCH(QString, from);
    QFETCH(QString, to);
    auto* start = form_->findChild<QWidget*>(from);
    start->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), start);
    QTest::keyClick(start, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), form_->findChild<QWidget*>(to));
    QCOMPARE(form_->Label4->Caption(), Utf8(QStringLiteral("Программа готова к расчёту")));
  }

  void enterAndEscapeInAnEditDoNothing_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
  }

  void enterAndEscapeInAnEditDoNothing() {
    QFETCH(int, key);
    form_->Edit2->setText(QStringLiteral("0"));  // a calculation would fail
    form_->Edit2->setFocus(Qt::TabFocusReason);
    const auto box = WhileBoxIsOpen([&] {
      QTest::keyClick(form_->Edit2, Qt::Key(key));
      QTest::qWait(20);
    });
    QVERIFY(!box.shown);
    QCOMPARE(form_->Edit2->text(), QStringLiteral("0"));
    QCOMPARE(form_->Label4->Caption(), Utf8(QStringLiteral("Программа готова к расчёту")));
    QCOMPARE(QApplication::focusWidget(), form_->Edit2);
    QVERIFY(form_->isVisible());
  }

  void windowScrollsWhenMadeSmallerAndOnlyGainsSpaceWhenLarger() {
    QVERIFY(!form_->ScrollArea()->horizontalScrollBar()->isVisible());
    QVERIFY(!form_->ScrollArea()->verticalScrollBar()->isVisible());
    form_->resize(300, 150);
    QTRY_VERIFY(form_->ScrollArea()->horizontalScrollBar()->isVisible());
    QVERIFY(form_->ScrollArea()->verticalScrollBar()->isVisible());
    QCOMPARE(form_->ScrollArea()->horizontalScrollBar()->maximum(),
             449 - form_->ScrollArea()->viewport()->width());  // Button1's right edge
    QCOMPARE(form_->ScrollArea()->verticalScrollBar()->maximum(),
             249 - form_->ScrollArea()->viewport()->height());  // Label4's and Button2's bottom
    form_->resize(900, 700);
    QTRY_VERIFY(!form_->ScrollArea()->horizontalScrollBar()->isVisible());
    QVERIFY(!form_->ScrollArea()->verticalScrollBar()->isVisible());
    QCOMPARE(form_->ClientArea()->geometry(),
             QRect(QPoint(0, 0), form_->ScrollArea()->viewport()->size()));
    QCOMPARE(form_->Button2->geometry(), QRect(328, 224, 121, 25));
  }

  void followsAChangeOfTheDecimalSymbol() {
    QCOMPARE(forms::Application->DecimalSeparator(), U',');
    {
      // The settings are read when a calculation starts: no notice is needed.
      const ScopedEnvironment american{{"LC_ALL", "en_US.UTF-8"}};
      const auto box = WhileBoxIsOpen([&] { form_->Button1->click(); });
      QCOMPARE(box.text, QStringLiteral("'12,7' is not a valid floating point value."));
      Calculate(QStringLiteral("100"), QStringLiteral("12.7"));
      QCOMPARE(
          form_->Label4->Caption(),
          Utf8(QStringLiteral("Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0.46 км/час")));
    }
    QCOMPARE(forms::Application->DecimalSeparator(), U',');
  }

  // Last: the main form is created once per application.
  void closingTheMainWindowEndsTheProgramWithCodeZero_data() {
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Завершить") << true;
    QTest::newRow("close request from the window manager") << false;
  }

  void closingTheMainWindowEndsTheProgramWithCodeZero() {
    QFETCH(bool, byButton);
    cleanup();
    if (forms::Application->MainForm() == nullptr) {
      forms::Application->CreateForm(Form1);
    } else {
      Form1 = static_cast<TForm1*>(forms::Application->MainForm());
    }
    QCOMPARE(static_cast<forms::TForm*>(Form1), forms::Application->MainForm());
    QVERIFY(QApplication::quitOnLastWindowClosed());
    QSignalSpy closed(forms::Application, &QCoreApplication::aboutToQuit);
    QTimer::singleShot(0, Form1, [byButton] {
      if (byButton) {
        Form1->Button2->click();
      } else {
        Form1->windowHandle()->close();
      }
    });
    const int exitCode = forms::Application->Run();
    QCOMPARE(exitCode, 0);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!Form1->isVisible());
    init();
  }
};

int main(int argc, char* argv[]) {
  forms::TApplication application(argc, argv);
  MainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "mainwindow_test.moc"
