// Why no window could be opened, in the words of the one line a program
// that cannot start its platform writes (see StartMessages).
#ifndef SPEED_FORMS_QT_MISSING_DISPLAY_H_
#define SPEED_FORMS_QT_MISSING_DISPLAY_H_

#include <QString>
#include <QStringList>

namespace forms {

// Whether an X server is there to answer at a display.
enum class XServer {
  kAbsent,     // a local display no server listens at
  kListening,  // a local display a server accepts connections at
  kUnknown,    // a display on another machine, or none named
};

// Whether a server listens at the local X display `display` (":1",
// "unix:1.0"); kUnknown for another machine's display or none.
XServer XServerAt(const QString& display);

// What a start that failed leaves to tell.
struct FailedStart {
  QStringList installed;                // the platform plugins installed
  QStringList messages;                 // Qt's messages while starting, in order
  XServer xServer = XServer::kUnknown;  // at DISPLAY
};

// Why no window opened, in words.
struct NoWindow {
  QString reason;
  // Whether the messages Qt gave tell more than `reason`, and follow it.
  bool qtMessagesTellWhy = false;
};

// Why Qt could start none of the platforms in `platforms` (QT_QPA_PLATFORM's
// list, ';'-separated, each perhaps with ':' arguments), given the values of
// DISPLAY and WAYLAND_DISPLAY and what the start left to tell: for example
// `no X display at ":99"`. A display is said to be missing only where its
// platform said it could not connect to it.
NoWindow MissingDisplay(const QString& platforms, const QString& display,
                        const QString& waylandDisplay, const FailedStart& failure);

}  // namespace forms

#endif  // SPEED_FORMS_QT_MISSING_DISPLAY_H_
