// The application shell: platform choice, what is said when there is no
// display, the name given to the desktop, icon, title, and ending with code 0
// when the session ends, in this process and in the real program.
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cerrno>

#include "app/shell.h"
#include "forms/application.h"
#include "forms/qt/testing.h"
#include "mainwindow/mainwindow.h"

using forms::testing::ScopedEnvironment;

namespace {

// Whether process `pid` has a handler installed for `signal`.
bool Catches(qint64 pid, int signal) {
  // The file exists only while the process does. One that has already ended gives false here, so a
  // caller that polls simply runs into its own time limit.
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("SigCgt:")) {
      // The mask is hexadecimal and holds signal n at bit n - 1, as there is no signal 0. SIGTERM,
      // 15, is bit 14 (0x4000) and SIGHUP, 1, is bit 0. The 7 skips "SigCgt:", and trimming drops
      // the tab after it, which the conversion should not have to meet.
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
  // Either trace rules a number out, since a server may have left or made only one of the two.
  // With /tmp/.X99-lock present and nothing for 100, the answer is 100.
  while (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) ||
         QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
    ++number;
  }
  return number;
}

// A null QByteArray for "-": a variable to unset.
QByteArray ValueOrUnset(const QByteArray& value) { return value == "-" ? QByteArray() : value; }

// A message of Qt's as a message handler receives it.
struct Received {
  QtMsgType type;
  // A copy of the bytes, because the category a handler is given is a bare pointer that need not
  // outlive the call.
  QByteArray category;
  QString text;
  // Comparing all three fields lets a test compare whole lists, so a lost message, a changed type
  // or a swapped pair each make it fail.
  bool operator==(const Received&) const = default;
};

// What reaches the handler that had Qt's messages before the shell.
QList<Received>* received = nullptr;

// Qt takes a plain function as handler, with no room for an object, so the list is reached through
// `received`. While that is null, messages are dropped.
void Receive(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (received != nullptr) received->append({type, QByteArray(context.category), text});
}

// A Unix socket listening at a path, as a local X server's; removed with it.
class ListeningSocket {
 public:
  // Failure is not reported from here: on each early return socket_ stays -1, and the caller has
  // to ask Listening() before relying on the socket.
  explicit ListeningSocket(const QByteArray& path) : path_(path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for a closing zero, hence >= and not >. The zero itself comes from
    // address{} above, which clears the whole structure. With the 108 bytes Linux gives sun_path,
    // 107 is the longest path taken.
    if (path.size() >= qsizetype(sizeof address.sun_path)) return;
    std::copy(path.cbegin(), path.cend(), address.sun_path);
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) return;
    // bind() makes the file at the path, but a client is accepted only after listen(), so both
    // must succeed. bind() also fails when the path already exists, and so never takes over
    // another server's socket.
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket_, 4) != 0) {
      ::close(socket_);
      // Back to -1, so that the destructor neither closes the descriptor a second time nor removes
      // a file at the path that may be another server's.
      socket_ = -1;
    }
  }
  // Closing a Unix socket leaves its file behind, so the file is unlinked as well.
  // xServerIsFoundWhereItListens counts on both when it expects the display to be absent again.
  ~ListeningSocket() {
    if (socket_ >= 0) {
      ::close(socket_);
      ::unlink(path_.constData());
    }
  }
  // A copy would close the same descriptor and unlink the same path twice.
  ListeningSocket(const ListeningSocket&) = delete;
  ListeningSocket& operator=(const ListeningSocket&) = delete;

  bool Listening() const { return socket_ >= 0; }

 private:
  QByteArray path_;
  int socket_ = -1;
};

// An X authority file with one cookie for any display, which only the X
// server is given.
bool WriteCookie(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray entry;
  // Each field is its length in two bytes, high byte first, and then its bytes.
  // "MIT-MAGIC-COOKIE-1" has 18 characters and so begins with 0x00 0x12; an empty field is just
  // two zero bytes.
  const auto field = [&entry](const QByteArray& bytes) {
    entry.append(char(bytes.size() >> 8)).append(char(bytes.size() & 0xff)).append(bytes);
  };
  entry.append('\xff').append('\xff');  // FamilyWild
  field(QByteArray());                  // any address
  field(QByteArray());                  // any display number
  field("MIT-MAGIC-COOKIE-1");
  // Left uninitialized because the loop below sets each of the 16 bytes.
  QByteArray cookie(16, Qt::Uninitialized);
  for (char& byte : cookie) byte = char(QRandomGenerator::global()->bounded(256));
  field(cookie);
  // A short write counts as failure. The whole entry is 44 bytes: 2 for the family, 2 and 2 for
  // the empty fields, 2 + 18 for the name and 2 + 16 for the cookie.
  return file.write(entry) == entry.size();
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name without it. A failed QVERIFY or QCOMPARE returns
// from the slot at once, so clean-up has to come before the checks or sit in a guard. The tests
// share the process's environment, its message handler and the global Form1.
class AppTest : public QObject {
  Q_OBJECT

 private slots:
  // In these rows "-" means the variable is unset and "" that it is set but empty; ValueOrUnset()
  // makes the difference. `used` is the value QT_QPA_PLATFORM should have while Qt starts.
  void platformListFollowsTheDisplaysNamed_data() {
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("used");
    QTest::newRow("X11") << QByteArray("-") << QByteArray(":0") << QByteArray("-")
                         << QByteArray("xcb");
    // Qt tries the names in the list from left to right, so Wayland is only the fallback here.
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
    const ScopedEnvironment environment{{"QT_QPA_PLATFORM", ValueOrUnset(chosen)},
                                        {"DISPLAY", ValueOrUnset(display)},
                                        {"WAYLAND_DISPLAY", ValueOrUnset(waylandDisplay)}};
    app::PreferPlatformThatPlacesWindows();
    // Read before DisplayOpened(), which puts the user's own value back. The comparison waits
    // until after that call, so that a failure cannot leave the choice in force for the next row.
    const QByteArray result = qgetenv("QT_QPA_PLATFORM");
    app::DisplayOpened();
    QCOMPARE(result, used);
  }

  // Each row is one failed start: the platforms tried, the two display variables, Qt's messages
  // and what was found of the X server. `missing` is the exact reason expected, and the last
  // column says whether Qt's own messages are needed to understand it.
  void missingDisplayIsNamed_data() {
    QTest::addColumn<QString>("platforms");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("xServer");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<bool>("qtMessagesTellWhy");
    const QStringList x11 = {QStringLiteral("could not connect to display ")};
    const QStringList x11At99 = {QStringLiteral("could not connect to display :99")};
    const QStringList wayland = {QStringLiteral("Failed to create wl_display (No such file)")};
    const QStringList both = x11 + wayland;
    // The enumerators travel through the table as int and are cast back where the failure is put
    // together.
    const int absent = int(app::XServer::kAbsent);
    const int listening = int(app::XServer::kListening);
    const int unknown = int(app::XServer::kUnknown);
    QTest::newRow("nothing named")
        << "xcb"
        << ""
        << "" << x11 << unknown << "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"
        << false;
    QTest::newRow("nothing named, Wayland chosen")
        << "wayland"
        << ""
        << "" << wayland << unknown << "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"
        << false;
    QTest::newRow("X server gone") << "xcb"
                                   << ":99"
                                   << "" << x11At99 << absent << "no X display at \":99\"" << false;
    QTest::newRow("X server refuses the program")
        << "xcb"
        << ":99"
        << "" << x11At99 << listening << "the X server at \":99\" refused the connection" << false;
    QTest::newRow("X server on another machine")
        << "xcb"
        << "far:0"
        << "" << QStringList{QStringLiteral("could not connect to display far:0")} << unknown
        << "could not connect to the X display at \"far:0\"" << false;
    // With several platforms there is one reason for each, joined by "; " in the order of the
    // list.
    QTest::newRow("both gone") << "xcb;wayland"
                               << ":1"
                               << "wayland-1" << both << absent
                               << "no X display at \":1\"; no Wayland display at \"wayland-1\""
                               << false;
    QTest::newRow("X11 chosen on Wayland")
        << "xcb"
        << ""
        << "wayland-0" << x11 << unknown << "no X display (DISPLAY is not set)" << false;
    // The server listening at :0 does not matter, because only Wayland was asked for.
    // "wayland-egl" is treated as Wayland, not as a platform of its own.
    QTest::newRow("Wayland chosen on X11")
        << "wayland-egl"
        << ":0"
        << "" << wayland << listening << "no Wayland display (WAYLAND_DISPLAY is not set)" << false;
    QTest::newRow("Wayland variants, said once")
        << "wayland;wayland-egl"
        << ""
        << "w" << wayland << unknown << "no Wayland display at \"w\"" << false;
    QTest::newRow("unknown platform")
        << "nonsense"
        << ":0"
        << "" << QStringList() << listening << "no platform plugin named \"nonsense\"" << false;
    // The expected name is in lower case and without its arguments: "Nonsense:arg=1" becomes
    // "nonsense". The unknown name is the reason given, even though no display is named either.
    QTest::newRow("unknown platform, nothing named")
        << "Nonsense:arg=1"
        << ""
        << "" << QStringList() << unknown << "no platform plugin named \"nonsense\"" << false;
    // "eglfs" is among the installed plugins and needs neither display, so all that can be said is
    // that it did not start; the rest is left to Qt's messages.
    QTest::newRow("another platform")
        << "eglfs"
        << ""
        << "" << QStringList() << unknown << "the platform \"eglfs\" did not start" << true;
    // Neither message speaks of a failed connection. In the rows that use them the display
    // therefore gets no blame, whether DISPLAY is set or not.
    const QStringList loadFailed = {
        QStringLiteral("Cannot load library libqxcb.so: (libxcb-cursor.so.0: cannot open)"),
        QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"\" even though it "
                       "was found.")};
    QTest::newRow("X11 found but not loaded, display there")
        << "xcb"
        << ":0"
        << "" << loadFailed << listening << "the platform \"xcb\" did not start" << true;
    QTest::newRow("X11 found but not loaded, nothing named")
        << "xcb"
        << ""
        << "" << loadFailed << unknown << "the platform \"xcb\" did not start" << true;
    // Only the X11 message is present. Wayland, with a display named but no failed connection
    // reported, counts as not started, and that half alone makes the last column true.
    QTest::newRow("X11 gone, Wayland found but not loaded")
        << "xcb;wayland"
        << ":1"
        << "wayland-1" << x11 << absent
        << "no X display at \":1\"; the platform \"wayland\" did not start" << true;
    // A lone separator yields no names at all, which is reported as an empty choice even though a
    // server is listening.
    QTest::newRow("no platform at all") << ";"
                                        << ":0"
                                        << "" << QStringList() << listening
                                        << "no platform named (QT_QPA_PLATFORM is empty)" << false;
  }

  void missingDisplayIsNamed() {
    QFETCH(QString, platforms);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QStringList, messages);
    QFETCH(int, xServer);
    QFETCH(QString, missing);
    QFETCH(bool, qtMessagesTellWhy);
    app::FailedStart failure;
    // A fixed list instead of the plugins on this machine, so that "nonsense" is unknown and
    // "eglfs" known wherever the test runs.
    failure.installed = {QStringLiteral("wayland-egl"), QStringLiteral("offscreen"),
                         QStringLiteral("xcb"), QStringLiteral("eglfs"), QStringLiteral("wayland")};
    failure.messages = messages;
    failure.xServer = app::XServer(xServer);
    const app::NoWindow noWindow = app::MissingDisplay(platforms, display, waylandDisplay, failure);
    QCOMPARE(noWindow.reason, missing);
    QCOMPARE(noWindow.qtMessagesTellWhy, qtMessagesTellWhy);
  }

  void xServerIsFoundWhereItListens() {
    const int number = FreeDisplayNumber();
    const QString display = QStringLiteral(":%1").arg(number);
    // Checked before the socket is made, so that the later kListening can only come from that
    // socket.
    QCOMPARE(app::XServerAt(display), app::XServer::kAbsent);
    QCOMPARE(app::XServerAt(QStringLiteral("far.example:0")), app::XServer::kUnknown);
    QCOMPARE(app::XServerAt(QString()), app::XServer::kUnknown);
    // A socket where the server's would be, as a local X server opens it.
    QDir().mkpath(QStringLiteral("/tmp/.X11-unix"));
    {
      // The inner block ends this socket's life before the last check of the test.
      const ListeningSocket server("/tmp/.X11-unix/X" + QByteArray::number(number));
      if (!server.Listening()) QSKIP("cannot open a socket in /tmp/.X11-unix");
      QCOMPARE(app::XServerAt(display), app::XServer::kListening);
      // The same server under its longer name: for display :99 this is "unix:99.0", with the host
      // part "unix" and a screen number.
      QCOMPARE(app::XServerAt(QStringLiteral("unix%1.0").arg(display)), app::XServer::kListening);
    }
    // The socket's destructor has run by now, so the answer must follow the present state and not
    // an earlier one.
    QCOMPARE(app::XServerAt(display), app::XServer::kAbsent);
  }

  // The real program, where no window can be opened: one line on standard
  // error and exit code 1, not Qt's abort.
  void programSaysWhatIsMissingAndExitsWithOne_data() {
    // Each row sets at most one variable; an empty name sets none.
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
    // The tests may themselves run in a desktop session or with a platform chosen. Any of these
    // left in place could let the program open its window, and then it would not exit by itself.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"}) {
      environment.remove(QString::fromLatin1(name));
    }
    if (!variable.isEmpty()) environment.insert(variable, value);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SPEED_EXECUTABLE), {});
    QVERIFY(program.waitForFinished(20000));
    // A process ended by a signal, as by abort(), is reported as CrashExit, so this check tells a
    // proper exit from Qt's abort.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    // The whole of standard error is compared, so one extra line from Qt is a failure too.
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
             QStringLiteral("speed: cannot open a window: ") + missing + QLatin1Char('\n'));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
  }

  // The program's platform choice is Qt's alone: once the application object
  // exists, QT_QPA_PLATFORM is as the user left it, for the programs this one
  // starts.
  void platformChoiceIsNotPassedOn_data() {
    QTest::addColumn<QByteArray>("chosen");
    QTest::newRow("none chosen") << QByteArray("-");
    QTest::newRow("offscreen chosen") << QByteArray("offscreen");
    QTest::newRow("set empty") << QByteArray("");
  }

  void platformChoiceIsNotPassedOn() {
    QFETCH(QByteArray, chosen);
    const ScopedEnvironment environment{{"QT_QPA_PLATFORM", ValueOrUnset(chosen)},
                                        {"DISPLAY", ":0"},
                                        {"WAYLAND_DISPLAY", "wayland-0"}};
    app::PreferPlatformThatPlacesWindows();
    // Shows that a choice really was in force. Without this, finding the user's value afterwards
    // would prove nothing.
    QVERIFY(!qgetenv("QT_QPA_PLATFORM").isEmpty());
    app::DisplayOpened();
    // Unset and set empty both read as an empty array from qgetenv(), so whether the variable is
    // set is asked separately.
    QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), chosen != "-");
    if (chosen != "-") QCOMPARE(qgetenv("QT_QPA_PLATFORM"), chosen);
  }

  // Held back while the platform starts, Qt's messages reach the handler
  // that had them afterwards, in their order, with their types and
  // categories.
  void heldMessagesComeOutInOrder() {
    QList<Received> messages;
    received = &messages;
    // Receive has to be in place before ExplainMissingDisplay(), since held messages go to the
    // handler that was installed before the shell's.
    const QtMessageHandler before = qInstallMessageHandler(Receive);
    QLoggingCategory category("speed.test");
    // Debug messages of a category can be switched off by logging rules, and "first" would then
    // never be sent.
    category.setEnabled(QtDebugMsg, true);
    app::ExplainMissingDisplay();
    qCDebug(category, "first");
    qWarning("second");
    qCInfo(category, "third");
    qCCritical(category, "fourth");
    // A copy taken before the release. It is compared only after the old handler is back and
    // `received` is null, because a failed check returns at once and `messages` is a local that
    // both would still point to.
    const QList<Received> whileHeld = messages;
    app::DisplayOpened();
    qWarning("after");
    qInstallMessageHandler(before);
    received = nullptr;
    QCOMPARE(whileHeld, QList<Received>());
    // qWarning() names no category and so arrives under "default". The last entry, sent after
    // DisplayOpened(), shows that messages pass straight through again.
    const QList<Received> expected = {{QtDebugMsg, "speed.test", QStringLiteral("first")},
                                      {QtWarningMsg, "default", QStringLiteral("second")},
                                      {QtInfoMsg, "speed.test", QStringLiteral("third")},
                                      {QtCriticalMsg, "speed.test", QStringLiteral("fourth")},
                                      {QtWarningMsg, "default", QStringLiteral("after")}};
    QCOMPARE(messages, expected);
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
    // Until the handler is installed, SIGTERM would kill the program by default and no exit code 0
    // could follow.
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
      // Each search starts just past the beginning of the last find, so the texts must appear in
      // this order, though other lines may stand between them.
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
    const QString display = QStringLiteral(":%1").arg(FreeDisplayNumber());
    QProcess server;
    // "-noreset" keeps the server from resetting when its last client leaves, and "-nolisten tcp"
    // leaves it with local connections only.
    server.start(xvfb,
                 {display, QStringLiteral("-auth"), folder.filePath(QStringLiteral("cookie")),
                  QStringLiteral("-noreset"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY(server.waitForStarted());
    // A guard, because any failed check below leaves the function early and the server must still
    // be stopped. It gets 10 s to end by itself before it is killed.
    const auto stopServer = qScopeGuard([&server] {
      server.terminate();
      if (!server.waitForFinished(10000)) server.kill();
    });
    // waitForStarted() says only that the process runs; the socket appears a little later. A
    // program started too soon would find no server instead of being refused.
    QTRY_VERIFY_WITH_TIMEOUT(app::XServerAt(display) == app::XServer::kListening, 10000);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"}) {
      environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("DISPLAY"), display);
    // This file is never made, so the program has no cookie to show. HOME moves to the same folder
    // so that no .Xauthority of the user's can serve instead.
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

  void programIsNamedAfterItsMenuEntry() {
    app::NameAfterMenuEntry();
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(SPEED_DESKTOP_ID));
    const QString entry = QStringLiteral(SPEED_DESKTOP_ENTRY);
    // Desktops find a program's entry by this name plus ".desktop", so the installed file must be
    // called exactly that.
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
    // The lower bound catches a blank or single-coloured image, which would pass the upper one.
    QVERIFY(colours.size() >= 4);
  }

  void applicationAndWindowsCarryTheIcon() {
    app::ShowMainIcon();
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    const auto form = forms::CreateForm<TForm1>();
    // Both images are brought to one format first, so that the comparison is about pixels and not
    // about how each is stored.
    const QImage shown =
        form->windowIcon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown, app::MainIcon().convertToFormat(QImage::Format_ARGB32));
  }

  void programIsTitledSpeed() {
    QCOMPARE(QFileInfo(QStringLiteral(SPEED_EXECUTABLE)).fileName(), QStringLiteral("speed"));
    QCOMPARE(forms::TitleForExecutable(QStringLiteral(SPEED_EXECUTABLE)), QStringLiteral("speed"));
  }

  void sessionEndClosesTheMainFormWithCodeZero() {
    forms::Application->CreateForm(Form1);
    app::CloseMainFormOnSessionEnd();
    // A timer of 0 ms fires only once Run() has its event loop going, so the signal meets a
    // running program.
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    QCOMPARE(forms::Application->Run(), 0);
    QVERIFY(!Form1->isVisible());
  }

  // Signals coming faster than the event loop reads them fill the socket the
  // handler writes to; errno is as the interrupted code left it all the same,
  // and the window closes once.
  void aBurstOfSignalsKeepsErrnoAndEndsWithCodeZero() {
    // Makes the main form only if an earlier test has not, so this test also works when run alone.
    if (forms::Application->MainForm() == nullptr) forms::Application->CreateForm(Form1);
    app::CloseMainFormOnSessionEnd();
    int changed = 0;
    QTimer::singleShot(0, [&changed] {
      // The loop never goes back to the event loop, so nothing is read from the socket during all
      // 5000 signals. raise() returns only after the handler has run, which makes errno ready to
      // check.
      for (int signal = 0; signal < 5000; ++signal) {
        errno = EDOM;
        ::raise(SIGTERM);
        // Counted here and compared after Run(), because a failed QCOMPARE inside the lambda would
        // return only from the lambda.
        if (errno != EDOM) ++changed;
      }
    });
    QCOMPARE(forms::Application->Run(), 0);
    QCOMPARE(changed, 0);
    QVERIFY(!Form1->isVisible());
  }

  // The session ends while an error box is open: the box goes, the window
  // closes, and the program ends with code 0.
  void sessionEndWhileTheErrorBoxIsOpenEndsWithCodeZero() {
    if (forms::Application->MainForm() == nullptr) forms::Application->CreateForm(Form1);
    app::CloseMainFormOnSessionEnd();
    Form1->Edit2->setText(QStringLiteral("0"));  // a time of zero: an error box
    bool signalled = false;
    QTimer watcher;
    // The click that opens the box does not return while the box is open, so a timer, served by
    // the box's own event loop, has to watch for it. `signalled` keeps it to one signal.
    watcher.setInterval(5);
    connect(&watcher, &QTimer::timeout, [&signalled] {
      if (signalled ||
          qobject_cast<forms::ErrorBox*>(QApplication::activeModalWidget()) == nullptr) {
        return;
      }
      signalled = true;
      ::raise(SIGTERM);
    });
    // Should the program not end, the test does, after closing what is open.
    bool overtime = false;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, [&overtime] {
      overtime = true;
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      // Code 2, so that a forced end cannot be taken for the expected 0.
      QCoreApplication::exit(2);
    });
    watcher.start();
    limit.start(10000);
    QTimer::singleShot(0, [] { Form1->Button1->click(); });
    const int exitCode = forms::Application->Run();
    // Both timers are stopped before the checks, as their lambdas refer to locals of this
    // function.
    watcher.stop();
    limit.stop();
    // Without this, a box that never opened could go unnoticed.
    QVERIFY(signalled);
    QVERIFY2(!overtime, "still running 10 s after SIGTERM, with the error box open");
    QCOMPARE(exitCode, 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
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
    // Waits for the very signal of this row, as a handler for one does not show that the other is
    // caught.
    QTRY_VERIFY_WITH_TIMEOUT(Catches(program.processId(), signal), 20000);
    ::kill(static_cast<pid_t>(program.processId()), signal);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
  }
};

int main(int argc, char* argv[]) {
  // Made before the tests, since widgets need an application object, and destroyed after them.
  forms::TApplication application(argc, argv);
  AppTest test;
  // The result is 0 only if no test failed, and it becomes the exit code.
  return QTest::qExec(&test, argc, argv);
}

#include "app_test.moc"
