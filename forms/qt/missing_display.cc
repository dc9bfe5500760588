/*
 * Turns a failed platform start into one line of text. MissingDisplay splits the platform list
 * into names, weighs each against the installed plugins and Qt's messages, and joins the distinct
 * reasons. XServerAt probes a local X display by connecting to its Unix sockets. Its result
 * reaches MissingDisplay through FailedStart::xServer, so MissingDisplay itself opens no socket
 * and reads no environment variable.
 */
#include "forms/qt/missing_display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstring>

namespace forms {

namespace {

// What the X11 and Wayland platforms say when they cannot reach their display.
constexpr QLatin1StringView kNoX11Connection("could not connect to display");
constexpr QLatin1StringView kNoWaylandConnection("Failed to create wl_display");

// Connects to the Unix socket at `path` (a leading NUL names an abstract
// socket); whether something accepted.
bool Accepts(const QByteArray& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path must be shorter than sun_path, so copying it cannot overrun the array; a longer one
  // counts as not accepted.
  if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  // The length stops at the path's last byte. In an abstract name every byte counts, so passing
  // the whole structure would name a different socket.
  const auto length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + static_cast<size_t>(path.size()));
  const bool accepted = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  ::close(socket);
  return accepted;
}

}  // namespace

XServer XServerAt(const QString& display) {
  // [unix]:number[.screen]; any other host is another machine's.
  const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
  if (colon < 0) return XServer::kUnknown;
  const QString host = display.left(colon);
  if (!host.isEmpty() && host != QLatin1String("unix")) return XServer::kUnknown;
  bool isNumber = false;
  // In ":1.0" the part after the colon is "1.0", and cutting at the dot leaves display 1. ":" or
  // ":x" yields no number and so kUnknown.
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
    // "Wayland:arg; xcb" gives "wayland" and "xcb": arguments, spaces and case are dropped, so the
    // comparisons below can be exact.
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
  // One name without a plugin, or one that failed for another reason, makes this false, and the
  // reasons are then given platform by platform.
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
      // One such platform is enough to set this for the whole result, even when others have a
      // display to blame.
      noWindow.qtMessagesTellWhy = true;
    } else if (isX11(name)) {
      // Reached with an empty DISPLAY when WAYLAND_DISPLAY is set or another platform failed
      // differently; otherwise the return above has answered.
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
    // "wayland;wayland-egl" produces the same sentence twice; it is kept once.
    if (!reasons.contains(reason)) reasons.append(reason);
  }
  noWindow.reason = reasons.join(QLatin1String("; "));
  return noWindow;
}

}  // namespace forms
