#include "app/shell.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include "forms/application.h"

namespace {
// The XPM file defines `mainicon`, an array of its lines.
#include "app/icon/speed.xpm"
}  // namespace

namespace app {

namespace {

// The signal handler only writes a byte here; the event loop reads it.
int signalSockets[2] = {-1, -1};

void OnSessionEnd(int /*signal*/) {
  // The code the signal interrupted may be about to read errno.
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalSockets[1], &byte, 1);
  errno = savedErrno;
}

// QT_QPA_PLATFORM as it was before the program chose a platform: unset when
// the outer optional is empty; not yet saved when `platformSaved` is false.
bool platformSaved = false;
std::optional<QByteArray> platformBefore;

// A message of Qt's, held back while the platform starts.
struct HeldMessage {
  QtMsgType type;
  QByteArray file;
  int line;
  QByteArray function;
  QByteArray category;
  QString text;
};

// Messages may come from Qt's own threads too.
std::mutex heldLock;
bool holding = false;
QtMessageHandler handedOver = nullptr;
std::vector<HeldMessage> held;

const char* OrNull(const QByteArray& text) { return text.isNull() ? nullptr : text.constData(); }

// Qt's last word when none of the platforms started, and what follows it.
constexpr QLatin1StringView kNoPlatformStarted("no Qt platform plugin could be initialized");
constexpr QLatin1StringView kInstalledPlugins("Available platform plugins are: ");
// What the X11 and Wayland platforms say when they cannot reach their display.
constexpr QLatin1StringView kNoX11Connection("could not connect to display");
constexpr QLatin1StringView kNoWaylandConnection("Failed to create wl_display");

// Connects to the Unix socket at `path` (a leading NUL names an abstract
// socket); whether something accepted.
bool Accepts(const QByteArray& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  const auto length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + static_cast<size_t>(path.size()));
  const bool accepted = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  ::close(socket);
  return accepted;
}

[[noreturn]] void ExitForMissingDisplay(const QString& fatal) {
  FailedStart failure;
  const qsizetype list = fatal.indexOf(kInstalledPlugins);
  if (list >= 0) {
    QString names = fatal.mid(list + kInstalledPlugins.size()).section(QLatin1Char('\n'), 0, 0);
    if (names.endsWith(QLatin1Char('.'))) names.chop(1);
    for (const QString& name : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      failure.installed.append(name.trimmed());
    }
  }
  QtMessageHandler handler = nullptr;
  std::vector<HeldMessage> messages;
  {
    const std::lock_guard lock(heldLock);
    handler = handedOver;
    messages = held;
  }
  for (const HeldMessage& message : messages) failure.messages.append(message.text);
  const QString display = qEnvironmentVariable("DISPLAY");
  failure.xServer = XServerAt(display);
  const NoWindow noWindow = MissingDisplay(qEnvironmentVariable("QT_QPA_PLATFORM"), display,
                                           qEnvironmentVariable("WAYLAND_DISPLAY"), failure);
  std::fprintf(stderr, "%s: cannot open a window: %s\n", program_invocation_short_name,
               noWindow.reason.toLocal8Bit().constData());
  std::fflush(stderr);
  if (noWindow.qtMessagesTellWhy && handler != nullptr) {
    for (const HeldMessage& message : messages) {
      const QMessageLogContext context(OrNull(message.file), message.line, OrNull(message.function),
                                       OrNull(message.category));
      handler(message.type, context, message.text);
    }
    std::fflush(stderr);
  }
  // Qt is half started: nothing of it is torn down.
  std::_Exit(1);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg && text.contains(kNoPlatformStarted)) ExitForMissingDisplay(text);
  QtMessageHandler handler = nullptr;
  {
    const std::lock_guard lock(heldLock);
    if (holding && type != QtFatalMsg) {
      held.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                      QByteArray(context.category), text});
      return;
    }
    handler = handedOver;
  }
  // Any other fatal message goes out as usual, after what was held back.
  DisplayOpened();
  handler(type, context, text);
}

}  // namespace

QByteArray PlatformList(const QByteArray& chosen, const QByteArray& display,
                        const QByteArray& waylandDisplay) {
  if (!chosen.isEmpty()) return chosen;
  QByteArrayList platforms;
  if (!display.isEmpty()) platforms.append("xcb");
  if (!waylandDisplay.isEmpty()) platforms.append("wayland");
  // With no display named, X11 is tried alone: it fails at once, and the
  // message says that there is no display.
  if (platforms.isEmpty()) platforms.append("xcb");
  return platforms.join(';');
}

void PreferPlatformThatPlacesWindows() {
  if (!platformSaved) {
    platformSaved = true;
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) platformBefore = qgetenv("QT_QPA_PLATFORM");
  }
  qputenv("QT_QPA_PLATFORM",
          PlatformList(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")));
}

XServer XServerAt(const QString& display) {
  // [unix]:number[.screen]; any other host is another machine's.
  const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
  if (colon < 0) return XServer::kUnknown;
  const QString host = display.left(colon);
  if (!host.isEmpty() && host != QLatin1String("unix")) return XServer::kUnknown;
  bool isNumber = false;
  const uint number = display.mid(colon + 1).section(QLatin1Char('.'), 0, 0).toUInt(&isNumber);
  if (!isNumber) return XServer::kUnknown;
  const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
  // Linux's X servers listen on an abstract socket of that name and on the
  // file.
  return Accepts('\0' + path) || Accepts(path) ? XServer::kListening : XServer::kAbsent;
}

NoWindow MissingDisplay(const QString& platforms, const QString& display,
                        const QString& waylandDisplay, const FailedStart& failure) {
  QStringList names;
  for (const QString& platform : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString name = platform.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
    if (!name.isEmpty() && !names.contains(name)) names.append(name);
  }
  if (names.isEmpty()) return {QStringLiteral("no platform named (QT_QPA_PLATFORM is empty)")};
  const auto said = [&](QLatin1StringView words) {
    return std::any_of(failure.messages.cbegin(), failure.messages.cend(),
                       [&](const QString& message) { return message.contains(words); });
  };
  const auto isX11 = [](const QString& name) { return name == QLatin1String("xcb"); };
  const auto isWayland = [](const QString& name) {
    return name.startsWith(QLatin1String("wayland"));
  };
  // Whether a platform said it could not reach its display.
  const auto unreachable = [&](const QString& name) {
    return (isX11(name) && said(kNoX11Connection)) ||
           (isWayland(name) && said(kNoWaylandConnection));
  };
  const bool displaysOnly = std::all_of(names.cbegin(), names.cend(), [&](const QString& name) {
    return failure.installed.contains(name) && unreachable(name);
  });
  if (displaysOnly && display.isEmpty() && waylandDisplay.isEmpty()) {
    return {QStringLiteral("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)")};
  }
  NoWindow noWindow;
  QStringList reasons;
  for (const QString& name : names) {
    QString reason;
    if (!failure.installed.contains(name)) {
      reason = QStringLiteral("no platform plugin named \"%1\"").arg(name);
    } else if (!unreachable(name)) {
      reason = QStringLiteral("the platform \"%1\" did not start").arg(name);
      noWindow.qtMessagesTellWhy = true;
    } else if (isX11(name)) {
      if (display.isEmpty()) {
        reason = QStringLiteral("no X display (DISPLAY is not set)");
      } else if (failure.xServer == XServer::kListening) {
        reason = QStringLiteral("the X server at \"%1\" refused the connection").arg(display);
      } else if (failure.xServer == XServer::kAbsent) {
        reason = QStringLiteral("no X display at \"%1\"").arg(display);
      } else {
        reason = QStringLiteral("could not connect to the X display at \"%1\"").arg(display);
      }
    } else {
      reason = waylandDisplay.isEmpty()
                   ? QStringLiteral("no Wayland display (WAYLAND_DISPLAY is not set)")
                   : QStringLiteral("no Wayland display at \"%1\"").arg(waylandDisplay);
    }
    if (!reasons.contains(reason)) reasons.append(reason);
  }
  noWindow.reason = reasons.join(QLatin1String("; "));
  return noWindow;
}

void ExplainMissingDisplay() {
  const std::lock_guard lock(heldLock);
  if (holding) return;
  holding = true;
  handedOver = qInstallMessageHandler(HoldMessage);
}

void DisplayOpened() {
  if (platformSaved) {
    platformSaved = false;
    if (platformBefore) {
      qputenv("QT_QPA_PLATFORM", *platformBefore);
    } else {
      qunsetenv("QT_QPA_PLATFORM");
    }
    platformBefore.reset();
  }
  QtMessageHandler handler = nullptr;
  std::vector<HeldMessage> messages;
  {
    const std::lock_guard lock(heldLock);
    if (!holding) return;
    holding = false;
    handler = handedOver;
    messages.swap(held);
  }
  qInstallMessageHandler(handler);
  for (const HeldMessage& message : messages) {
    const QMessageLogContext context(OrNull(message.file), message.line, OrNull(message.function),
                                     OrNull(message.category));
    handler(message.type, context, message.text);
  }
}

QImage MainIcon() { return QImage(mainicon); }

void ShowMainIcon() { QApplication::setWindowIcon(QIcon(QPixmap::fromImage(MainIcon()))); }

void NameAfterMenuEntry() { QGuiApplication::setDesktopFileName(QStringLiteral(SPEED_DESKTOP_ID)); }

void CloseMainFormOnSessionEnd() {
  if (signalSockets[0] >= 0) return;  // already arranged
  // Non-blocking: the signal handler must never wait on a full socket, and
  // the event loop reads what is there and no more.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0) {
    return;
  }
  auto* notifier = new QSocketNotifier(signalSockets[0], QSocketNotifier::Read, forms::Application);
  QObject::connect(notifier, &QSocketNotifier::activated, forms::Application, [] {
    char bytes[16];
    while (::read(signalSockets[0], bytes, sizeof bytes) > 0) {
    }
    if (forms::TForm* form = forms::Application->MainForm()) {
      form->close();
    } else {
      forms::Application->Terminate();
    }
  });
  struct sigaction action {};
  action.sa_handler = OnSessionEnd;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGHUP, &action, nullptr);
}

}  // namespace app
