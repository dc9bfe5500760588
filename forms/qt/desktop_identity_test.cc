// The menu entry's name and the icon that a program links in as resources
// (here the test's own, testdata/), read by its application object at its
// start; and a program without them.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "forms/application.h"
#include "forms/qt/desktop_identity.h"

class DesktopIdentityTest : public QObject {
  Q_OBJECT

 private slots:
  void applicationIsNamedAfterTheLinkedMenuEntry() {
    QCOMPARE(forms::DesktopId(), QStringLiteral("org.example.FormsTest"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.FormsTest"));
  }

  void linkedIconIsReadAsDrawn() {
    const QImage icon = forms::ProgramIcon();
    QCOMPARE(icon.size(), QSize(16, 16));
    QCOMPARE(icon.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(icon.pixel(2, 2), qRgb(255, 255, 255));
    QCOMPARE(icon.pixel(7, 7), qRgb(0, 0, 255));
  }

  void applicationAndItsWindowsCarryTheLinkedIcon() {
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    const QWidget window;
    const QImage shown =
        window.windowIcon().pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown, forms::ProgramIcon().convertToFormat(QImage::Format_ARGB32));
  }

  void withoutTheResourcesThereIsNothing() {
    QCOMPARE(forms::DesktopId(QStringLiteral(":/forms/missing")), QString());
    QVERIFY(forms::ProgramIcon(QStringLiteral(":/forms/missing")).isNull());
    // A resource that is there but holds no XPM lines.
    QVERIFY(forms::ProgramIcon(QStringLiteral(":/forms/desktop-id")).isNull());
  }
};

int main(int argc, char* argv[]) {
  forms::TApplication application(argc, argv);
  DesktopIdentityTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "desktop_identity_test.moc"
