// The application shell around the forms library: what the program arranges
// with the platform before and after the application object exists.
#ifndef SPEED_APP_SHELL_H_
#define SPEED_APP_SHELL_H_

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace app {

// The window opens at a designed place, which Wayland does not let a program
// choose; so unless the user picked a platform with QT_QPA_PLATFORM, the
// program runs on X11 wherever an X server is named (DISPLAY, XWayland
// included), falling back to Wayland, and natively on Wayland only without
// one. A platform whose display is not named is not tried, so a Wayland
// session without X11 hears nothing of X11. Call before the application
// object is created. The choice is handed to Qt in QT_QPA_PLATFORM, which
// DisplayOpened() puts back as it was, so that the programs this one starts
// choose for themselves.
void PreferPlatformThatPlacesWindows();

// The platform list PreferPlatformThatPlacesWindows puts in QT_QPA_PLATFORM,
// from the values of QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY.
QByteArray PlatformList(const QByteArray& chosen, const QByteArray& display,
                        const QByteArray& waylandDisplay);

// Where no window can be opened (no display named, an X server that is gone
// or refuses the program, a platform that cannot start), Qt gives up with
// advice to reinstall and aborts. From this call until DisplayOpened(), Qt's
// messages are held back instead; if Qt can start none of the platforms, the
// program writes one line to standard error, "speed: cannot open a window: "
// and what is missing, followed by the messages Qt gave while starting when
// they, not a missing display, tell why; and it exits with code 1. Call just
// before the application object is created; the start-up is not slowed.
void ExplainMissingDisplay();

// Lets out the messages held back since ExplainMissingDisplay(), in their
// order, hands Qt's messages back to the handler that had them, and puts
// QT_QPA_PLATFORM back as it was before PreferPlatformThatPlacesWindows().
// Call once the application object exists.
void DisplayOpened();

// Whether an X server is there to answer at a display.
enum class XServer {
  kAbsent,     // a local display no server listens at
  kListening,  // a local display a server accepts connections at
  kUnknown,    // a display on another machine, or none named
};

// Whether a server listens at the local X display `display` (":1", "unix:1.0").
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

// Names the program after its menu entry (the desktop file's name without
// ".desktop"), so that docks and task switchers link its window to the entry;
// on Wayland it is the window's app_id. Call before any window is created.
void NameAfterMenuEntry();

// The program's icon, app/icon/speed.xpm: 32 x 32 in the 16 colours of the
// classic palette. The XPM file is C source, compiled in as it stands.
QImage MainIcon();

// Gives the application, and so every window of the program and its task-bar
// entry, the program's icon. Call once the application object exists.
void ShowMainIcon();

// When the session ends, the program is asked to stop with SIGTERM (or SIGHUP
// for a closing terminal): it then closes its main window, and an error box
// open over it with it, as any other close request does, and exits with code
// 0. Call once the application object exists.
void CloseMainFormOnSessionEnd();

}  // namespace app

#endif  // SPEED_APP_SHELL_H_
