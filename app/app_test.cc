// The application shell: platform choice, icon, title, and ending with code 0
// when the session ends, in this process and in the real program.
#include <signal.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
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

}  // namespace

class AppTest : public QObject {
  Q_OBJECT

 private slots:
  void platformListLeadsThroughX11Unless_data() {
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("used");
    QTest::newRow("nothing chosen") << QByteArray("-") << QByteArray("xcb;wayland");
    QTest::newRow("empty") << QByteArray("") << QByteArray("xcb;wayland");
    QTest::newRow("user chose Wayland") << QByteArray("wayland") << QByteArray("wayland");
    QTest::newRow("user chose offscreen") << QByteArray("offscreen") << QByteArray("offscreen");
  }

  void platformListLeadsThroughX11Unless() {
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, used);
    const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
    if (chosen == "-") {
      qunsetenv("QT_QPA_PLATFORM");
    } else {
      qputenv("QT_QPA_PLATFORM", chosen);
    }
    app::PreferPlatformThatPlacesWindows();
    const QByteArray result = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", saved);
    QCOMPARE(result, used);
  }

  void iconIsOurOwn32By32In16Colours() {
    const QImage icon(QStringLiteral(":/MAINICON"));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y) {
      for (int x = 0; x < icon.width(); ++x) colours.insert(icon.pixel(x, y));
    }
    QVERIFY(colours.size() <= 16);
    QVERIFY(colours.size() >= 4);
  }

  void iconIsDecodedAsQtsOwnReaderDoes() {
    const QImage direct = forms::ReadIcon(QStringLiteral(":/MAINICON"));
    const QImage read(QStringLiteral(":/MAINICON"));
    QVERIFY(!direct.isNull());
    QCOMPARE(direct.convertToFormat(QImage::Format_ARGB32),
             read.convertToFormat(QImage::Format_ARGB32));
    QVERIFY(forms::ReadIcon(QStringLiteral(":/NOICON")).isNull());
  }

  void applicationAndWindowsCarryTheIcon() {
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    TForm1 form;
    QCOMPARE(form.windowIcon().cacheKey(), icon.cacheKey());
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
