// The end of the session, as a desktop tells a program: SIGTERM (or SIGHUP
// for a closing terminal).
#ifndef SPEED_FORMS_QT_SESSION_END_H_
#define SPEED_FORMS_QT_SESSION_END_H_

#include <signal.h>

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace forms {

// While it exists, SIGTERM and SIGHUP run `end` on the thread of `context`
// once its event loop gets there, rather than ending the process where the
// signal came. The application then closes its main form, and an error box
// open over it with it, as any other close request does, and the loop ends
// with code 0. One at a time: made while another exists, it arranges nothing.
class SessionEnd {
 public:
  SessionEnd(QObject* context, std::function<void()> end);
  // Hands the two signals back to what had them before.
  ~SessionEnd();
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

 private:
  static void OnSignal(int signal);

  // A signal handler can reach no object and may do little: it writes a
  // byte to this end of the socket pair, which the event loop reads. Static
  // for that reason alone; -1 while no SessionEnd is arranged.
  static int signalled;

  int sockets_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
  struct sigaction previousTerm_ {};
  struct sigaction previousHangUp_ {};
};

}  // namespace forms

#endif  // SPEED_FORMS_QT_SESSION_END_H_
