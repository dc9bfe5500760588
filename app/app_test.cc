// The application shell: platform choice, what is said when there is no
// display, the name given to the desktop, icon, title, and ending with code 0
// when the session ends, in this process and in the real program.
#include <signal.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "app/shell.h"
#include "forms/application.h"
#include "mainwindow/mainwindow.h"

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

// An X display number no server holds: neither its lock file nor its socket
// exists.
int FreeDisplayNumber() {
  int number = 99;
  while (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) ||
         QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
    ++number;
  }
  return number;
}

// Sets or, for "-", removes an environment variable.
void SetEnvironment(const char* name, const QByteArray& value) {
  if (value == "-") {
    qunsetenv(name);
  } else {
    qputenv(name, value);
  }
}

}  // namespace

class AppTest : public QObject {
  Q_OBJECT

 private slots:
  void platformListFollowsTheDisplaysNamed_data() {
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("used");
    QTest::newRow("X11") << QByteArray("-") << QByteArray(":0") << QByteArray("-")
                         << QByteArray("xcb");
    QTest::newRow("Wayland with XWayland: X11, where the window is placed")
        << QByteArray("-") << QByteArray(":0") << QByteArray("wayland-0")
        << QByteArray("xcb;wayland");
    QTest::newRow("Wayland alone: no X11 tried")
        << QByteArray("-") << QByteArray("-") << QByteArray("wayland-0") << QByteArray("wayland");
    QTest::newRow("empty values count as none")
        << QByteArray("") << QByteArray("") << QByteArray("wayland-0") << QByteArray("wayland");
    QTest::newRow("no display: X11, to fail at once")
        << QByteArray("-") << QByteArray("-") << QByteArray("-") << QByteArray("xcb");
    QTest::newRow("user chose Wayland") << QByteArray("wayland") << QByteArray(":0")
                                        << QByteArray("wayland-0") << QByteArray("wayland");
    QTest::newRow("user chose offscreen")
        << QByteArray("offscreen") << QByteArray("-") << QByteArray("-") << QByteArray("offscreen");
  }

  void platformListFollowsTheDisplaysNamed() {
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, used);
    const QByteArray saved[] = {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                qgetenv("WAYLAND_DISPLAY")};
    SetEnvironment("QT_QPA_PLATFORM", chosen);
    SetEnvironment("DISPLAY", display);
    SetEnvironment("WAYLAND_DISPLAY", waylandDisplay);
    app::PreferPlatformThatPlacesWindows();
    const QByteArray result = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", saved[0]);
    qputenv("DISPLAY", saved[1]);
    qputenv("WAYLAND_DISPLAY", saved[2]);
    QCOMPARE(result, used);
  }

  void missingDisplayIsNamed_data() {
    QTest::addColumn<QString>("platforms");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("missing");
    QTest::newRow("nothing named") << "xcb"
                                   << ""
                                   << ""
                                   << "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    QTest::newRow("nothing named, Wayland chosen")
        << "wayland"
        << ""
        << ""
        << "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    QTest::newRow("X server gone") << "xcb"
                                   << ":99"
                                   << ""
                                   << "no X display at \":99\"";
    QTest::newRow("both gone") << "xcb;wayland"
                               << ":1"
                               << "wayland-1"
                               << "no X display at \":1\"; no Wayland display at \"wayland-1\"";
    QTest::newRow("X11 chosen on Wayland") << "xcb"
                                           << ""
                                           << "wayland-0"
                                           << "no X display (DISPLAY is not set)";
    QTest::newRow("Wayland chosen on X11") << "wayland-egl"
                                           << ":0"
                                           << ""
                                           << "no Wayland display (WAYLAND_DISPLAY is not set)";
    QTest::newRow("Wayland variants, said once") << "wayland;wayland-egl"
                                                 << ""
                                                 << "w"
                                                 << "no Wayland display at \"w\"";
    QTest::newRow("unknown platform") << "nonsense"
                                      << ":0"
                                      << ""
                                      << "no platform plugin named \"nonsense\"";
    QTest::newRow("unknown platform, nothing named") << "Nonsense:arg=1"
                                                     << ""
                                                     << ""
                                                     << "no platform plugin named \"nonsense\"";
    QTest::newRow("another platform") << "eglfs"
                                      << ""
                                      << ""
                                      << "the platform \"eglfs\" did not start";
    QTest::newRow("no platform at all") << ";"
                                        << ":0"
                                        << ""
                                        << "no platform named (QT_QPA_PLATFORM is empty)";
  }

  void missingDisplayIsNamed() {
    QFETCH(QString, platforms);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, missing);
    const QStringList installed = {QStringLiteral("wayland-egl"), QStringLiteral("offscreen"),
                                   QStringLiteral("xcb"), QStringLiteral("eglfs"),
                                   QStringLiteral("wayland")};
    QCOMPARE(app::MissingDisplay(platforms, display, waylandDisplay, installed), missing);
  }

  // The real program, where no window can be opened: one line on standard
  // error and exit code 1, not Qt's abort.
  void programSaysWhatIsMissingAndExitsWithOne_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("missing");
    QTest::newRow("no DISPLAY, no WAYLAND_DISPLAY")
        << QString() << QString() << "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    const QString gone = QStringLiteral(":%1").arg(FreeDisplayNumber());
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

  void programIsNamedAfterItsMenuEntry() {
    app::NameAfterMenuEntry();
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
    const QImage icon = app::MainIcon();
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
    app::ShowMainIcon();
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    const auto form = forms::CreateForm<TForm1>();
    const QImage shown =
        form->windowIcon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown, app::MainIcon().convertToFormat(QImage::Format_ARGB32));
  }

  void programIsTitledSpeed() {
    QCOMPARE(QFileInfo(QStringLiteral(SPEED_EXECUTABLE)).fileName(), QStringLiteral("speed"));
    QCOMPARE(forms::ApplicationTitle(QStringLiteral(SPEED_EXECUTABLE)), QStringLiteral("speed"));
  }

  void sessionEndClosesTheMainFormWithCodeZero() {
    forms::Application->CreateForm(Form1);
    app::CloseMainFormOnSessionEnd();
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    QCOMPARE(forms::Application->Run(), 0);
    QVERIFY(!Form1->isVisible());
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
};

int main(int argc, char* argv[]) {
  forms::TApplication application(argc, argv);
  AppTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "app_test.moc"
