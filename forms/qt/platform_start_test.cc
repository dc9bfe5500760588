// What a Qt program settles at its start: the platform chosen, Qt's messages
// held back while it starts, and the reason given when no window can be
// opened. The program's own start, with its one line, is tested with the
// program (app/qt/app_test.cc).
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QLoggingCategory>
#include <QTest>
#include <algorithm>

#include "forms/qt/application.h"
#include "forms/qt/missing_display.h"
#include "forms/qt/platform_choice.h"
#include "forms/qt/start_messages.h"
#include "forms/qt/testing/testing.h"

using forms::testing::ReservedDisplay;
using forms::testing::ScopedEnvironment;

namespace {

// A null QByteArray for "-": a variable to unset.
QByteArray ValueOrUnset(const QByteArray& value) { return value == "-" ? QByteArray() : value; }

// A message of Qt's as a message handler receives it.
struct Received {
  QtMsgType type;
  QByteArray category;
  QString text;
  // Lets whole lists be compared at once: type, category and text must all match.
  bool operator==(const Received&) const = default;
};

// What reaches the handler that had Qt's messages before they were held.
QList<Received>* received = nullptr;

// Copies the category's characters, as the context's pointer need not stay valid after the call.
// While no list is set, messages are dropped.
void Receive(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (received != nullptr) received->append({type, QByteArray(context.category), text});
}

// A Unix socket listening at a path, as a local X server's; removed with it.
class ListeningSocket {
 public:
  // Listens but never accepts: the kernel completes a client's connect from the backlog, which is
  // all XServerAt looks for. Whatever step fails, socket_ ends as -1 and Listening() is false.
  explicit ListeningSocket(const QByteArray& path) : path_(path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path)) return;
    std::copy(path.cbegin(), path.cend(), address.sun_path);
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) return;
    // Passing the whole structure works for a file path, which ends at its first NUL; the zeros
    // behind it do not join the name.
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket_, 4) != 0) {
      ::close(socket_);
      // Keeps the destructor from closing the descriptor again and from unlinking a file that
      // another socket holds, which is one reason for bind to fail.
      socket_ = -1;
    }
  }
  // Closing a Unix socket leaves its file behind, and a leftover file would make a later bind to
  // the same path fail.
  ~ListeningSocket() {
    if (socket_ >= 0) {
      ::close(socket_);
      ::unlink(path_.constData());
    }
  }
  // A copy would close the same descriptor and unlink the same path a second time.
  ListeningSocket(const ListeningSocket&) = delete;
  ListeningSocket& operator=(const ListeningSocket&) = delete;

  bool Listening() const { return socket_ >= 0; }

 private:
  QByteArray path_;
  int socket_ = -1;
};

}  // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the test of
// the same name, which then runs once per row.
class PlatformStartTest : public QObject {
  Q_OBJECT

 private slots:
  // In the first three columns "-" means that the variable is unset, while an empty string means
  // set to nothing.
  void platformListFollowsTheDisplaysNamed_data() {
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("used");
    QTest::newRow("X11") << QByteArray("-") << QByteArray(":0") << QByteArray("-")
                         << QByteArray("xcb");
    // Both displays are named, so the list holds both platforms, and its order makes X11 the first
    // to be tried.
    QTest::newRow("Wayland with XWayland: X11, where the window is placed")
        << QByteArray("-") << QByteArray(":0") << QByteArray("wayland-0")
        << QByteArray("xcb;wayland");
    QTest::newRow("Wayland alone: no X11 tried")
        << QByteArray("-") << QByteArray("-") << QByteArray("wayland-0") << QByteArray("wayland");
    // PlatformList asks only whether a value is empty, so an empty DISPLAY adds no "xcb".
    QTest::newRow("empty values count as none")
        << QByteArray("") << QByteArray("") << QByteArray("wayland-0") << QByteArray("wayland");
    QTest::newRow("no display: X11, to fail at once")
        << QByteArray("-") << QByteArray("-") << QByteArray("-") << QByteArray("xcb");
    // A choice is returned as it stands, before the displays are looked at; DISPLAY does not bring
    // X11 back in.
    QTest::newRow("user chose Wayland") << QByteArray("wayland") << QByteArray(":0")
                                        << QByteArray("wayland-0") << QByteArray("wayland");
    QTest::newRow("user chose offscreen")
        << QByteArray("offscreen") << QByteArray("-") << QByteArray("-") << QByteArray("offscreen");
  }

  // Checks each row twice: through PlatformChoice, which reads the environment, and by handing the
  // same values to PlatformList directly.
  void platformListFollowsTheDisplaysNamed() {
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, used);
    // Declared before the choice and so destroyed after it: the choice puts back the row's value
    // first, then the environment its own.
    const ScopedEnvironment environment{{"QT_QPA_PLATFORM", ValueOrUnset(chosen)},
                                        {"DISPLAY", ValueOrUnset(display)},
                                        {"WAYLAND_DISPLAY", ValueOrUnset(waylandDisplay)}};
    forms::PlatformChoice choice;
    // Has to be read before Restore(), which puts the row's value back.
    const QByteArray result = qgetenv("QT_QPA_PLATFORM");
    choice.Restore();
    QCOMPARE(result, used);
    QCOMPARE(forms::PlatformList(ValueOrUnset(chosen), ValueOrUnset(display),
                                 ValueOrUnset(waylandDisplay)),
             used);
  }

  // Each row gives MissingDisplay's arguments, then the reason and the flag expected. The state of
  // the X server travels as an int and is cast back in the test.
  void missingDisplayIsNamed_data() {
    QTest::addColumn<QString>("platforms");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("xServer");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<bool>("qtMessagesTellWhy");
    // MissingDisplay searches for a phrase inside each message, so whatever follows it, a
    // display's name or a system error, makes no difference.
    const QStringList x11 = {QStringLiteral("could not connect to display ")};
    const QStringList x11At99 = {QStringLiteral("could not connect to display :99")};
    const QStringList wayland = {QStringLiteral("Failed to create wl_display (No such file)")};
    const QStringList both = x11 + wayland;
    const int absent = int(forms::XServer::kAbsent);
    const int listening = int(forms::XServer::kListening);
    const int unknown = int(forms::XServer::kUnknown);
    // The only platform is installed and could not reach its display, and both variables are
    // empty, so one sentence about both replaces the reason for X11 alone.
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
    // Something accepts connections at the socket, yet Qt could not connect, so the reason is a
    // refusal and not an absent display.
    QTest::newRow("X server refuses the program")
        << "xcb"
        << ":99"
        << "" << x11At99 << listening << "the X server at \":99\" refused the connection" << false;
    // XServerAt does not probe other hosts, so with kUnknown the sentence claims no more than the
    // failed connection.
    QTest::newRow("X server on another machine")
        << "xcb"
        << "far:0"
        << "" << QStringList{QStringLiteral("could not connect to display far:0")} << unknown
        << "could not connect to the X display at \"far:0\"" << false;
    // Different reasons are joined with "; " in the order of the platform list.
    QTest::newRow("both gone") << "xcb;wayland"
                               << ":1"
                               << "wayland-1" << both << absent
                               << "no X display at \":1\"; no Wayland display at \"wayland-1\""
                               << false;
    // WAYLAND_DISPLAY is set, so the sentence about both variables would be untrue; only DISPLAY
    // is named.
    QTest::newRow("X11 chosen on Wayland")
        << "xcb"
        << ""
        << "wayland-0" << x11 << unknown << "no X display (DISPLAY is not set)" << false;
    // "wayland-egl" counts as Wayland by its prefix. The listening X server plays no part, as X11
    // is not in the list.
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
    // The argument is cut off and the name put in lower case. Without a plugin the displays are
    // not to blame, even though neither variable is set.
    QTest::newRow("unknown platform, nothing named")
        << "Nonsense:arg=1"
        << ""
        << "" << QStringList() << unknown << "no platform plugin named \"nonsense\"" << false;
    // The plugin is installed but is neither X11 nor Wayland, so no display is blamed and Qt's
    // messages are to follow the reason.
    QTest::newRow("another platform")
        << "eglfs"
        << ""
        << "" << QStringList() << unknown << "the platform \"eglfs\" did not start" << true;
    // Neither text contains the phrase that marks an unreachable X display, so the failure is not
    // laid to the display.
    const QStringList loadFailed = {
        QStringLiteral("Cannot load library libqxcb.so: (libxcb-cursor.so.0: cannot open)"),
        QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"\" even though it "
                       "was found.")};
    QTest::newRow("X11 found but not loaded, display there")
        << "xcb"
        << ":0"
        << "" << loadFailed << listening << "the platform \"xcb\" did not start" << true;
    // Both variables are empty, but no message said that a display was out of reach, so the
    // plugin's failure is reported instead of the absent display.
    QTest::newRow("X11 found but not loaded, nothing named")
        << "xcb"
        << ""
        << "" << loadFailed << unknown << "the platform \"xcb\" did not start" << true;
    // Only X11's phrase is among the messages, so the two platforms get different kinds of reason,
    // and Wayland's alone turns the flag on.
    QTest::newRow("X11 gone, Wayland found but not loaded")
        << "xcb;wayland"
        << ":1"
        << "wayland-1" << x11 << absent
        << "no X display at \":1\"; the platform \"wayland\" did not start" << true;
    // Splitting ";" without its empty parts leaves no name at all, which is answered before
    // DISPLAY or the server is considered.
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
    forms::FailedStart failure;
    // The same for each row, and in no special order; "nonsense" is left out so that its rows take
    // the path for a plugin that is not installed.
    failure.installed = {QStringLiteral("wayland-egl"), QStringLiteral("offscreen"),
                         QStringLiteral("xcb"), QStringLiteral("eglfs"), QStringLiteral("wayland")};
    failure.messages = messages;
    failure.xServer = forms::XServer(xServer);
    const forms::NoWindow noWindow =
        forms::MissingDisplay(platforms, display, waylandDisplay, failure);
    QCOMPARE(noWindow.reason, missing);
    QCOMPARE(noWindow.qtMessagesTellWhy, qtMessagesTellWhy);
  }

  // Asks about one display three times: before a socket exists at its path, while one listens, and
  // after it is gone.
  void xServerIsFoundWhereItListens() {
    const ReservedDisplay reserved;
    const int number = reserved.Number();
    const QString display = reserved.Name();
    QCOMPARE(forms::XServerAt(display), forms::XServer::kAbsent);
    // A host other than "unix" and an empty name both give kUnknown without a connection attempt.
    QCOMPARE(forms::XServerAt(QStringLiteral("far.example:0")), forms::XServer::kUnknown);
    QCOMPARE(forms::XServerAt(QString()), forms::XServer::kUnknown);
    // A socket where the server's would be, as a local X server opens it.
    QDir().mkpath(QStringLiteral("/tmp/.X11-unix"));
    {
      // The inner block bounds the socket's life: its end closes and unlinks it, which the last
      // comparison relies on.
      const ListeningSocket server("/tmp/.X11-unix/X" + QByteArray::number(number));
      // Where the directory cannot be written to or the path is taken, the test is skipped, as the
      // failure would say nothing about XServerAt.
      if (!server.Listening()) QSKIP("cannot open a socket in /tmp/.X11-unix");
      QCOMPARE(forms::XServerAt(display), forms::XServer::kListening);
      // For a display named ":99" this asks about "unix:99.0", which must lead to the same socket:
      // the host "unix" is local and the screen number is ignored.
      QCOMPARE(forms::XServerAt(QStringLiteral("unix%1.0").arg(display)),
               forms::XServer::kListening);
    }
    QCOMPARE(forms::XServerAt(display), forms::XServer::kAbsent);
  }

  // The program's platform choice is Qt's alone: once the application object
  // exists, QT_QPA_PLATFORM is as the user left it, for the programs this one
  // starts.
  void platformChoiceIsNotPassedOn_data() {
    QTest::addColumn<QByteArray>("chosen");
    QTest::newRow("none chosen") << QByteArray("-");
    QTest::newRow("offscreen chosen") << QByteArray("offscreen");
    // A variable that was set to nothing must come back set to nothing, not be removed.
    QTest::newRow("set empty") << QByteArray("");
  }

  void platformChoiceIsNotPassedOn() {
    QFETCH(QByteArray, chosen);
    // With both displays named, the rows without a choice get "xcb;wayland" for the time being, so
    // there is a change to take back.
    const ScopedEnvironment environment{{"QT_QPA_PLATFORM", ValueOrUnset(chosen)},
                                        {"DISPLAY", ":0"},
                                        {"WAYLAND_DISPLAY", "wayland-0"}};
    {
      // Restore() is not called here: leaving the block runs the destructor, and that alone has to
      // put the variable back.
      forms::PlatformChoice choice;
      QVERIFY(!qgetenv("QT_QPA_PLATFORM").isEmpty());
    }
    // Whether the variable is set is compared separately, because qgetenv gives an empty value
    // both for an unset variable and for an empty one.
    QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), chosen != "-");
    if (chosen != "-") QCOMPARE(qgetenv("QT_QPA_PLATFORM"), chosen);
  }

  // Held back while the platform starts, Qt's messages reach the handler
  // that had them afterwards, in their order, with their types and
  // categories.
  void heldMessagesComeOutInOrder() {
    QList<Received> messages;
    received = &messages;
    // Must come before StartMessages is made, so that Receive is the handler in place when the
    // holding starts.
    const QtMessageHandler before = qInstallMessageHandler(Receive);
    QLoggingCategory category("speed.test");
    // Logging rules can turn a category's debug messages off; enabling them here makes sure that
    // "first" is sent.
    category.setEnabled(QtDebugMsg, true);
    forms::StartMessages held;
    qCDebug(category, "first");
    // Has no category of its own, so Qt reports it under "default".
    qWarning("second");
    qCInfo(category, "third");
    qCCritical(category, "fourth");
    // A snapshot taken before Release(); an entry in it would mean that a message got through
    // while held.
    const QList<Received> whileHeld = messages;
    held.Release();
    // Sent once nothing is held any more: it has to arrive directly, behind the four that were
    // released.
    qWarning("after");
    // The handler and the pointer are put back before the first QCOMPARE, which returns on failure
    // and would otherwise leave Receive writing to a list that no longer exists.
    qInstallMessageHandler(before);
    received = nullptr;
    QCOMPARE(whileHeld, QList<Received>());
    const QList<Received> expected = {{QtDebugMsg, "speed.test", QStringLiteral("first")},
                                      {QtWarningMsg, "default", QStringLiteral("second")},
                                      {QtInfoMsg, "speed.test", QStringLiteral("third")},
                                      {QtCriticalMsg, "speed.test", QStringLiteral("fourth")},
                                      {QtWarningMsg, "default", QStringLiteral("after")}};
    QCOMPARE(messages, expected);
  }
};

// Written out instead of using a Qt Test macro, so that the tests run with a TApplication in
// place.
int main(int argc, char* argv[]) {
  forms::TApplication application(argc, argv);
  PlatformStartTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "platform_start_test.moc"
