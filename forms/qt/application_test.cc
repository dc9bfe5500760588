// The Qt port's application object with no window: its title, from this
// executable's path.
#include <QTest>

#include "forms/application.h"
#include "forms/qt/executable_title.h"

// The table rows call TitleForExecutable with a made-up path, so no such file need exist. The last
// test takes the title from the running application, and so depends on the file name this test is
// built under.
class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void applicationTitleFromTheExecutable_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("program") << "/usr/local/bin/speed"
                             << "speed";
    QTest::newRow("extension") << "/opt/speed.exe"
                               << "speed";
    QTest::newRow("first full stop") << "/opt/Speed.Tar.Gz"
                                     << "Speed";
    QTest::newRow("capitals after the first") << "/x/SPEED"
                                              << "Speed";
    QTest::newRow("first kept as it is") << "/x/sPEED"
                                         << "speed";
    // Both directory names hold a full stop, so the directory has to be cut off before the first
    // full stop is looked for.
    QTest::newRow("dots in the directory") << "/home/a.b/run.d/Prog"
                                           << "Prog";
    QTest::newRow("Cyrillic") << "/x/СКОРОСТЬ.bin"
                              << "Скорость";
    QTest::newRow("no directory") << "speed"
                                  << "speed";
    // The first full stop is the first character, which leaves nothing before it.
    QTest::newRow("starts with a full stop") << "/x/.hidden"
                                             << "";
    // 301 characters go in; the A and 254 of the 300 letters B, made small, remain.
    QTest::newRow("255 characters at most")
        << "/x/A" + QString(300, QLatin1Char('B')) << "A" + QString(254, QLatin1Char('b'));
    // One such character takes two UTF-16 units, so the expected title is 510 units long; a cut at
    // 255 units would split a pair.
    const QString smile = QStringLiteral("😀");
    QTest::newRow("255 characters, not UTF-16 units")
        << "/x/" + smile.repeated(300) << smile.repeated(255);
  }

  void applicationTitleFromTheExecutable() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(forms::TitleForExecutable(path), title);
  }

  void applicationObjectTakesItsTitleFromThisProgram() {
    QCOMPARE(QString::fromStdString(forms::Application->Title()),
             QStringLiteral("forms_application_test"));
  }
};

int main(int argc, char* argv[]) {
  // Made before the tests run, since one of them reads forms::Application.
  forms::TApplication application(argc, argv);
  ApplicationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
