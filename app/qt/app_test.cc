// The program as a whole, as the desktop meets it: what it says when there is
// no display, the name and icon it gives the desktop, its title, and its end
// with code 0 when the session ends. The rules behind them are the Qt port's
// and tested there (forms/qt/platform_start_test.cc, session_end_test.cc).
#include <signal.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "forms/application.h"
#include "forms/qt/executable_title.h"
#include "forms/qt/testing/testing.h"
#include "mainwindow/mainwindow.h"

using forms::testing::ReservedDisplay;
using forms::testing::Widget;

namespace {

// Whether process `pid` has a handler installed for `signal`.
bool Catches(qint64 pid, int signal) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("SigCgt:")) {
      const quint64 mask = line.mid(7).trimmed().toULongLong(nullptr, 16);
      return (mask >> (signal - 1)) & 1U;
    }
  }
  return false;
}

// An X authority file with one cookie for any display, which only the X
// server is given.
bool WriteCookie(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray entry;
  const auto field = [&entry](const QByteArray& bytes) {
    entry.append(char(bytes.size() >> 8)).append(char(bytes.size() & 0xff)).append(bytes);
  };
  entry.append('\xff').append('\xff');  // FamilyWild
  field(QByteArray());                  // any address
  field(QByteArray());                  // any display number
  field("MIT-MAGIC-COOKIE-1");
  QByteArray cookie(16, Qt::Uninitialized);
  for (char& byte : cookie) byte = char(QRandomGenerator::global()->bounded(256));
  field(cookie);
  return file.write(entry) == entry.size();
}

}  // namespace

class AppTest : public QObject {
  Q_OBJECT

 private slots:
  // The real program, where no window can be opened: one line on standard
  // error and exit code 1, not Qt's abort.
  void programSaysWhatIsMissingAndExitsWithOne_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("missing");
    QTest::newRow("no DISPLAY, no WAYLAND_DISPLAY")
        << QString() << QString() << "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    const QString gone = noServer_.Name();
    QTest::newRow("X server gone")
        << "DISPLAY" << gone << QStringLiteral("no X display at \"%1\"").arg(gone);
    QTest::newRow("unknown platform") << "QT_QPA_PLATFORM"
                                      << "nonsense"
                                      << "no platform plugin named \"nonsense\"";
  }

  void programSaysWhatIsMissingAndExitsWithOne() {
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, missing);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"}) {
      environment.remove(QString::fromLatin1(name));
    }
    if (!variable.isEmpty()) environment.insert(variable, value);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SPEED_EXECUTABLE), {});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
             QStringLiteral("speed: cannot open a window: ") + missing + QLatin1Char('\n'));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
  }

  // The real program: what Qt says while the platform starts comes out once
  // the window is open, in Qt's order.
  void programLetsOutQtsStartMessagesInOrder() {
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.plugin=true"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SPEED_EXECUTABLE), {});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(Catches(program.processId(), SIGTERM), 20000);
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 0);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    qsizetype from = 0;
    for (const char* said :
         {"qt.qpa.plugin: init_platform called with pluginNamesWithArguments "
          "\"offscreen\"",
          "qt.qpa.plugin: Attempting to load Qt platform plugin \"offscreen\"",
          "qt.qpa.plugin: Successfully loaded Qt platform plugin \"offscreen\""}) {
      const qsizetype at = errors.indexOf(QLatin1String(said), from);
      QVERIFY2(at >= 0, qPrintable(QStringLiteral("not found in order: %1\nstandard error:\n%2")
                                       .arg(QLatin1String(said), errors)));
      from = at + 1;
    }
  }

  // An X server that is there but refuses the program (it has no cookie for
  // it): the one line says so, not that there is no display.
  void programSaysTheXServerRefusedIt() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) QSKIP("Xvfb is not installed");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(WriteCookie(folder.filePath(QStringLiteral("cookie"))));
    // The server takes the first free display and names it on its standard
    // output once it listens.
    QProcess server;
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-auth"),
                        folder.filePath(QStringLiteral("cookie")), QStringLiteral("-noreset"),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY(server.waitForStarted());
    const auto stopServer = qScopeGuard([&server] {
      server.terminate();
      if (!server.waitForFinished(10000)) server.kill();
    });
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 20000);
    const QString display = QLatin1Char(':') + QString::fromLatin1(server.readLine().trimmed());
    QCOMPARE(forms::XServerAt(display), forms::XServer::kListening);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"}) {
      environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("XAUTHORITY"), folder.filePath(QStringLiteral("none")));
    environment.insert(QStringLiteral("HOME"), folder.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SPEED_EXECUTABLE), {});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(!errors.contains(QLatin1String("no X display")), qPrintable(errors));
    // The X library's own reason may come first; the program's line ends it.
    QCOMPARE(errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts).last(),
             QStringLiteral("speed: cannot open a window: the X server at \"%1\" refused the "
                            "connection")
                 .arg(display));
  }

  // The name comes from the resources the program links in, which this test
  // links too.
  void programIsNamedAfterItsMenuEntry() {
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(SPEED_DESKTOP_ID));
    const QString entry = QStringLiteral(SPEED_DESKTOP_ENTRY);
    QCOMPARE(QFileInfo(entry).fileName(), QGuiApplication::desktopFileName() + ".desktop");
    // Qt names the window class after the application, which is named after
    // the executable.
    const QSettings desktopEntry(entry, QSettings::IniFormat);
    QCOMPARE(desktopEntry.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString(),
             QFileInfo(QStringLiteral(SPEED_EXECUTABLE)).fileName());
  }

  void iconIsOurOwn32By32In16Colours() {
    const QImage icon = forms::ProgramIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y) {
      for (int x = 0; x < icon.width(); ++x) colours.insert(icon.pixel(x, y));
    }
    QVERIFY(colours.size() <= 16);
    QVERIFY(colours.size() >= 4);
  }

  void applicationAndWindowsCarryTheIcon() {
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    const auto form = forms::CreateForm<TForm1>();
    const QImage shown = Widget(form)
                             ->windowIcon()
                             .pixmap(QSize(32, 32))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown, forms::ProgramIcon().convertToFormat(QImage::Format_ARGB32));
  }

  void programIsTitledSpeed() {
    QCOMPARE(QFileInfo(QStringLiteral(SPEED_EXECUTABLE)).fileName(), QStringLiteral("speed"));
    QCOMPARE(forms::TitleForExecutable(QStringLiteral(SPEED_EXECUTABLE)), QStringLiteral("speed"));
  }

  void programEndsWithCodeZeroWhenTheSessionEnds_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
  }

  void programEndsWithCodeZeroWhenTheSessionEnds() {
    QFETCH(int, signal);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SPEED_EXECUTABLE), {});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(Catches(program.processId(), signal), 20000);
    ::kill(static_cast<pid_t>(program.processId()), signal);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
  }

 private:
  // A display with no X server, kept so while the tests run.
  ReservedDisplay noServer_;
};

int main(int argc, char* argv[]) {
  forms::TApplication application(argc, argv);
  AppTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "app_test.moc"
