// The application shell around the forms library: what the program arranges
// with the platform before and after the application object exists.
#ifndef FIRST_APP_SHELL_H_
#define FIRST_APP_SHELL_H_

namespace app {

// The window opens at a designed place, which Wayland does not let a program
// choose; so unless the user picked a platform with QT_QPA_PLATFORM, Qt tries
// X11 first (XWayland on a Wayland session) and Wayland only without it.
// Call before the application object is created.
void PreferPlatformThatPlacesWindows();

// When the session ends, the program is asked to stop with SIGTERM (or SIGHUP
// for a closing terminal): it then closes its main window as any other close
// request does, and exits with code 0. Call once the application object
// exists.
void CloseMainFormOnSessionEnd();

}  // namespace app

#endif  // FIRST_APP_SHELL_H_
