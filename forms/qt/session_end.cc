#include "forms/qt/session_end.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace forms {

int SessionEnd::signalled = -1;

void SessionEnd::OnSignal(int /*signal*/) {
  // The code the signal interrupted may be about to read errno.
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalled, &byte, 1);
  errno = savedErrno;
}

SessionEnd::SessionEnd(QObject* context, std::function<void()> end) {
  if (signalled >= 0) return;  // another one has the signals
  // Non-blocking: the signal handler must never wait on a full socket, and
  // the event loop reads what is there and no more.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets_) != 0) {
    sockets_[0] = sockets_[1] = -1;
    return;
  }
  signalled = sockets_[1];
  notifier_ = std::make_unique<QSocketNotifier>(sockets_[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, context,
                   [socket = sockets_[0], end = std::move(end)] {
                     char bytes[16];
                     while (::read(socket, bytes, sizeof bytes) > 0) {
                     }
                     end();
                   });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, &previousTerm_);
  ::sigaction(SIGHUP, &action, &previousHangUp_);
}

SessionEnd::~SessionEnd() {
  if (sockets_[0] < 0) return;
  ::sigaction(SIGTERM, &previousTerm_, nullptr);
  ::sigaction(SIGHUP, &previousHangUp_, nullptr);
  signalled = -1;
  notifier_.reset();
  ::close(sockets_[0]);
  ::close(sockets_[1]);
}

}  // namespace forms
