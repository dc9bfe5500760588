#include "app/shell.h"

#include <sys/socket.h>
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
#include <mutex>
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
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalSockets[1], &byte, 1);
}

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

[[noreturn]] void ExitForMissingDisplay(const QString& fatal) {
  QStringList installed;
  const qsizetype list = fatal.indexOf(kInstalledPlugins);
  if (list >= 0) {
    QString names = fatal.mid(list + kInstalledPlugins.size()).section(QLatin1Char('\n'), 0, 0);
    if (names.endsWith(QLatin1Char('.'))) names.chop(1);
    for (const QString& name : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      installed.append(name.trimmed());
    }
  }
  const QString missing =
      MissingDisplay(qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
                     qEnvironmentVariable("WAYLAND_DISPLAY"), installed);
  std::fprintf(stderr, "%s: cannot open a window: %s\n", program_invocation_short_name,
               missing.toLocal8Bit().constData());
  std::fflush(stderr);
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
  qputenv("QT_QPA_PLATFORM",
          PlatformList(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")));
}

QString MissingDisplay(const QString& platforms, const QString& display,
                       const QString& waylandDisplay, const QStringList& installed) {
  QStringList names;
  for (const QString& platform : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString name = platform.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
    if (!name.isEmpty() && !names.contains(name)) names.append(name);
  }
  const auto isX11 = [](const QString& name) { return name == QLatin1String("xcb"); };
  const auto isWayland = [](const QString& name) {
    return name.startsWith(QLatin1String("wayland"));
  };
  const bool displaysOnly = std::all_of(names.cbegin(), names.cend(), [&](const QString& name) {
    return installed.contains(name) && (isX11(name) || isWayland(name));
  });
  if (names.isEmpty()) return QStringLiteral("no platform named (QT_QPA_PLATFORM is empty)");
  if (displaysOnly && display.isEmpty() && waylandDisplay.isEmpty()) {
    return QStringLiteral("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  }
  QStringList reasons;
  for (const QString& name : names) {
    QString reason;
    if (!installed.contains(name)) {
      reason = QStringLiteral("no platform plugin named \"%1\"").arg(name);
    } else if (isX11(name)) {
      reason = display.isEmpty() ? QStringLiteral("no X display (DISPLAY is not set)")
                                 : QStringLiteral("no X display at \"%1\"").arg(display);
    } else if (isWayland(name)) {
      reason = waylandDisplay.isEmpty()
                   ? QStringLiteral("no Wayland display (WAYLAND_DISPLAY is not set)")
                   : QStringLiteral("no Wayland display at \"%1\"").arg(waylandDisplay);
    } else {
      reason = QStringLiteral("the platform \"%1\" did not start").arg(name);
    }
    if (!reasons.contains(reason)) reasons.append(reason);
  }
  return reasons.join(QLatin1String("; "));
}

void ExplainMissingDisplay() {
  const std::lock_guard lock(heldLock);
  if (holding) return;
  holding = true;
  handedOver = qInstallMessageHandler(HoldMessage);
}

void DisplayOpened() {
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
