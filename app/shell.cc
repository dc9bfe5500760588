#include "app/shell.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

#include "forms/application.h"

namespace app {

namespace {

// The signal handler only writes a byte here; the event loop reads it.
int signalSockets[2] = {-1, -1};

void OnSessionEnd(int /*signal*/) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalSockets[1], &byte, 1);
}

}  // namespace

void PreferPlatformThatPlacesWindows() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
  }
}

void CloseMainFormOnSessionEnd() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) return;
  auto* notifier = new QSocketNotifier(signalSockets[0], QSocketNotifier::Read, forms::Application);
  QObject::connect(notifier, &QSocketNotifier::activated, forms::Application, [] {
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(signalSockets[0], &byte, 1);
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
