// The main window as a screen reader meets it, through Qt's accessibility
// interfaces: each edit box is named by the caption beside it, the buttons by
// their captions, and the report label by the text it shows, the new report
// as soon as a calculation changes it. Runs on the offscreen platform with a
// German locale (comma as decimal symbol).
#include <QAccessible>
#include <QTest>
#include <memory>

#include "forms/application.h"
#include "forms/testing/qt/testing.h"
#include "mainwindow/form1_fixture.h"
#include "mainwindow/mainwindow.h"

using forms::testing::Widget;

namespace {

QAccessibleInterface* Accessible(QObject* control) {
  return QAccessible::queryAccessibleInterface(control);
}

}  // namespace

class MainWindowAccessibilityTest : public QObject {
  Q_OBJECT

 private:
  mainwindow::testing::Form1Fixture form_;

 private slots:
  void init() {
    form_.Open();
    QVERIFY(QTest::qWaitForWindowActive(Widget(form_.get())));
  }

  void cleanup() { form_.Release(); }

  void controlsAreNamedByTheirCaptions_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("distance box") << "Edit1" << QAccessible::EditableText << "Длина дистанции"
                                  << "100";
    QTest::newRow("time box") << "Edit2" << QAccessible::EditableText << "Время:"
                              << "12,7";
    QTest::newRow("calculate") << "Button1" << QAccessible::Button << "Вычислить"
                               << "";
    QTest::newRow("finish") << "Button2" << QAccessible::Button << "Завершить"
                            << "";
    QTest::newRow("heading") << "Label3" << QAccessible::StaticText
                             << "Программа вычислит скорость преодоления дистанции"
                             << "";
    QTest::newRow("report") << "Label4" << QAccessible::StaticText << "Программа готова к расчёту"
                            << "";
  }

  void controlsAreNamedByTheirCaptions() {
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QAccessibleInterface* accessible = Accessible(Widget(form_)->findChild<QWidget*>(control));
    QVERIFY(accessible != nullptr);
    QVERIFY(accessible->isValid());
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Value), value);
    QVERIFY(!accessible->state().invisible);
  }

  void editBoxesAreLabelledByTheCaptionsBesideThem_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("caption");
    QTest::newRow("distance") << "Edit1"
                              << "Label1";
    QTest::newRow("time") << "Edit2"
                          << "Label2";
  }

  void editBoxesAreLabelledByTheCaptionsBesideThem() {
    QFETCH(QString, edit);
    QFETCH(QString, caption);
    QAccessibleInterface* box = Accessible(Widget(form_)->findChild<QWidget*>(edit));
    QAccessibleInterface* label = Accessible(Widget(form_)->findChild<QWidget*>(caption));
    QVERIFY(box != nullptr && label != nullptr);
    // Qt names each relation by what the other control is to this one: the
    // caption is the box's label, the box is what the caption labels.
    const auto labels = box->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), label->object());
    const auto labelled = label->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.first().first->object(), box->object());
  }

  void theNamesFollowTheTypedTexts() {
    QTest::keyClicks(Widget(form_->Edit1), QStringLiteral("1500"));
    QAccessibleInterface* box = Accessible(Widget(form_->Edit1));
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Длина дистанции"));
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("1500"));
  }

  void theReportIsNamedByItsNewText() {
    Widget(form_->Edit1)->setText(QStringLiteral("1500"));
    Widget(form_->Edit2)->setText(QStringLiteral("4,30"));
    Widget(form_->Button1)->click();
    QCOMPARE(Accessible(Widget(form_->Label4))->text(QAccessible::Name),
             QStringLiteral("Дистанция: 1500 м\nВремя: 4 мин 30 сек \nСкорость: 20,00 км/час"));

    // A new calculation, a new name.
    Widget(form_->Edit2)->setText(QStringLiteral("1"));
    QTest::mouseClick(Widget(form_->Button1), Qt::LeftButton);
    QCOMPARE(Accessible(Widget(form_->Label4))->text(QAccessible::Name),
             QStringLiteral("Дистанция: 1500 м\nВремя: 1 мин 0 сек \nСкорость: 90,00 км/час"));
  }
};

int main(int argc, char* argv[]) {
  forms::TApplication application(argc, argv);
  MainWindowAccessibilityTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "mainwindow_accessibility_test.moc"
