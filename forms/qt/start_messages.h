// Qt's messages while its platform starts: held back, and turned into one
// line when no window can be opened.
#ifndef SPEED_FORMS_QT_START_MESSAGES_H_
#define SPEED_FORMS_QT_START_MESSAGES_H_

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <mutex>
#include <vector>

namespace forms {

// Where no window can be opened (no display named, an X server that is gone
// or refuses the program, a platform that cannot start), Qt gives up with
// advice to reinstall and aborts. While a StartMessages holds them, Qt's
// messages are held back instead; if Qt can start none of the platforms, the
// program writes one line to standard error, "<program>: cannot open a
// window: " and what is missing (MissingDisplay), followed by the messages Qt
// gave while starting when they, not a missing display, tell why; and it
// exits with code 1, tearing down nothing of a Qt that is half started.
// Holding costs the start nothing measurable.
class StartMessages {
 public:
  // Holds back Qt's messages from now on. One holds them at a time: made
  // while another holds them, it holds nothing.
  StartMessages();
  // Release(), unless it was called.
  ~StartMessages();
  StartMessages(const StartMessages&) = delete;
  StartMessages& operator=(const StartMessages&) = delete;

  // Hands Qt's messages back to the handler that had them, and lets out the
  // messages held back, in their order, with their types and categories.
  void Release();

 private:
  // A message of Qt's, held back.
  struct Held {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
  };

  // The message handler while the messages are held.
  static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text);
  // Writes the one line, and Qt's messages when they tell why, then exits.
  [[noreturn]] void ExitForMissingDisplay(const QString& fatal);
  static void Send(QtMessageHandler handler, const std::vector<Held>& messages);

  // Qt's message handler is a plain function, so it finds the one
  // StartMessages that holds the messages here; and since messages may come
  // from Qt's own threads, `lock` orders them with Release. Both are static
  // for that reason alone; each StartMessages keeps its own messages.
  static std::mutex lock;
  static StartMessages* holder;

  bool holding_ = false;
  QtMessageHandler handedOver_ = nullptr;
  std::vector<Held> held_;
};

}  // namespace forms

#endif  // SPEED_FORMS_QT_START_MESSAGES_H_
