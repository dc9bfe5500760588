// The window follows the desktop's regional format while it runs: the next
// «Вычислить» after a change reads the time and writes the speed with the new
// decimal symbol. Each test function runs in a process of its own with the
// environment it names (see CMakeLists.txt); GNOME's format is changed as a
// user changes it, by another process writing to dconf.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTest>

#include "forms/application.h"
#include "forms/qt/testing/testing.h"
#include "mainwindow/form1_fixture.h"
#include "mainwindow/mainwindow.h"

using forms::testing::Widget;

namespace {

std::string CommaReport() {
  return "Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0,46 км/час";
}

std::string FullStopReport() {
  return "Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0.46 км/час";
}

// Runs `gsettings` on GNOME's regional format, as the desktop's settings
// program would: "set" with a region, or "reset".
bool Gsettings(const QStringList& arguments) {
  QProcess gsettings;
  gsettings.start(QStringLiteral("gsettings"),
                  QStringList{arguments.front(), QStringLiteral("org.gnome.system.locale"),
                              QStringLiteral("region")} +
                      arguments.mid(1));
  return gsettings.waitForFinished(10000) && gsettings.exitStatus() == QProcess::NormalExit &&
         gsettings.exitCode() == 0;
}

bool SetGnomeRegion(const QString& region) { return Gsettings({QStringLiteral("set"), region}); }

QString PlasmaLocalerc() {
  return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("plasma-localerc"));
}

}  // namespace

class MainWindowRegionTest : public QObject {
  Q_OBJECT

 private:
  mainwindow::testing::Form1Fixture form_;

  // The report of the next click for the window's starting distance.
  std::string ReportFor(const char* time) {
    Widget(form_->Edit1)->setText(QStringLiteral("100"));
    Widget(form_->Edit2)->setText(QString::fromUtf8(time));
    Widget(form_->Button1)->click();
    return form_->Label4->Caption();
  }

 private slots:
  void init() { form_.Open(); }

  void cleanup() { form_.Release(); }

  // Under dbus-run-session: GSETTINGS_BACKEND=dconf, XDG_CURRENT_DESKTOP=GNOME,
  // LANG=C.UTF-8, no LC_ALL; run with Qt's GLib event loop and without it.
  void followsGnomeRegionSetByAnotherProcess() {
    QVERIFY(Gsettings({QStringLiteral("reset")}));
    QCOMPARE(ReportFor("12.7"), FullStopReport());

    QVERIFY(SetGnomeRegion(QStringLiteral("de_DE.UTF-8")));
    QCOMPARE(ReportFor("12,7"), CommaReport());

    QVERIFY(SetGnomeRegion(QStringLiteral("en_US.UTF-8")));
    QCOMPARE(ReportFor("12.7"), FullStopReport());
  }

  // As above, with LC_ALL=en_US.UTF-8 chosen at launch.
  void launchChoiceOutranksTheDesktop() {
    QVERIFY(SetGnomeRegion(QStringLiteral("de_DE.UTF-8")));
    QCOMPARE(forms::Application->DecimalSeparator(), U'.');
    QCOMPARE(ReportFor("12.7"), FullStopReport());
  }

  // GNOME without the schema: GSETTINGS_SCHEMA_DIR and XDG_DATA_DIRS name an
  // empty folder; LANG=de_DE.UTF-8.
  void calculatesWithoutTheSchema() {
    QCOMPARE(forms::Application->DecimalSeparator(), U',');
    QCOMPARE(ReportFor("12,7"), CommaReport());
  }

  // XDG_CURRENT_DESKTOP=KDE, XDG_CONFIG_HOME a folder of this test's own,
  // LANG=C.UTF-8.
  void followsPlasmaFormats() {
    QCOMPARE(ReportFor("12.7"), FullStopReport());
    const QString path = PlasmaLocalerc();
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write("[Formats]\nLANG=de_DE.UTF-8\n");
    }
    QCOMPARE(ReportFor("12,7"), CommaReport());

    // A settings program that writes a new file and renames it over the old.
    QSaveFile replacement(path);
    QVERIFY(replacement.open(QIODevice::WriteOnly));
    replacement.write("[Formats]\nLANG=de_DE.UTF-8\nLC_NUMERIC=en_US.UTF-8\n");
    QVERIFY(replacement.commit());
    QCOMPARE(ReportFor("12.7"), FullStopReport());
  }
};

int main(int argc, char* argv[]) {
  // A Plasma configuration left by an earlier run would be read.
  if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) QFile::remove(PlasmaLocalerc());
  forms::TApplication application(argc, argv);
  MainWindowRegionTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "mainwindow_region_test.moc"
