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
// object is created.
void PreferPlatformThatPlacesWindows();

// The platform list PreferPlatformThatPlacesWindows puts in QT_QPA_PLATFORM,
// from the values of QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY.
QByteArray PlatformList(const QByteArray& chosen, const QByteArray& display,
                        const QByteArray& waylandDisplay);

// Where no window can be opened (no display named, an X server that is gone,
// a platform that cannot start), Qt gives up with advice to reinstall and
// aborts. From this call until DisplayOpened(), Qt's messages are held back
// instead; if Qt can start none of the platforms, the program writes one line
// to standard error, "speed: cannot open a window: " and what is missing, and
// exits with code 1. Call just before the application object is created; the
// start-up is not slowed.
void ExplainMissingDisplay();

// Lets out the messages held back since ExplainMissingDisplay(), in their
// order, and hands Qt's messages back to the handler that had them. Call once
// the application object exists.
void DisplayOpened();

// What is missing when Qt could start none of the platforms in `platforms`
// (QT_QPA_PLATFORM's list, ';'-separated, each perhaps with ':' arguments),
// given the values of DISPLAY and WAYLAND_DISPLAY and the platform plugins
// installed: for example `no X display at ":99"`.
QString MissingDisplay(const QString& platforms, const QString& display,
                       const QString& waylandDisplay, const QStringList& installed);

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
// for a closing terminal): it then closes its main window as any other close
// request does, and exits with code 0. Call once the application object
// exists.
void CloseMainFormOnSessionEnd();

}  // namespace app

#endif  // SPEED_APP_SHELL_H_
