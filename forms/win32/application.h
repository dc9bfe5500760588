// The application object on Win32: one per program. It holds the title, the
// icon and the decimal separator, owns the main form, runs the message loop
// and shows every error that leaves an event handler.
#ifndef SPEED_FORMS_WIN32_APPLICATION_H_
#define SPEED_FORMS_WIN32_APPLICATION_H_

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "forms/common/custom_application.h"
#include "forms/common/handler.h"
#include "forms/win32/form.h"

struct HICON__;
struct HWND__;
struct tagMSG;

namespace forms {

namespace win32 {
class ApplicationAccess;
class Access;
struct WindowMessage;
}  // namespace win32

// The API (forms/api.h, ApplicationApi) on Win32.
class TApplication : public TCustomApplication<TForm, TApplication> {
 public:
  // Sets up the application object: the title from this executable's file
  // name, the icon MAINICON from its resources (when it has one), the
  // system's common controls, the decimal separator of the user's regional
  // settings, and (from Run on) a hidden top-level window that hears what
  // Windows tells every program (settings changed, the session ending), as
  // the main form does too. `argc` and `argv`
  // are the program's arguments; Windows forms take none.
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The title, in UTF-8: the caption of the error boxes and of the
  // application's window.
  const std::string& Title() const { return title_; }

  // The decimal symbol of the user's regional settings: read at start, and
  // again whenever Windows says they changed (WM_SETTINGCHANGE "intl") or the
  // task bar is created anew. The symbol when it is exactly one character,
  // "." otherwise.
  char32_t DecimalSeparator() const { return decimalSeparator_; }

  // Shows the main form as the program was asked to start (normal,
  // maximised or minimised) and runs the message loop until the program is
  // told to terminate. Returns the exit code: 0.
  int Run();

  // Ends the message loop (PostQuitMessage).
  void Terminate();

  // Shows an error message as the error box does, with the full-stop rule,
  // over the program's active window.
  void ShowException(const std::string& message);

 private:
  // The port's own code and tests reach what follows through win32::Access
  // (forms/win32/access.h); the program cannot.
  friend class win32::Access;

  // Handles every message waiting for this thread, then returns. A request
  // to terminate found there ends the next or current Run.
  void ProcessMessages();

  // The application's hidden window, made at the first call: Run makes it
  // once the main form is on the screen.
  HWND__* Handle();
  // The icon MAINICON in the sizes of the task bar and Alt+Tab (Icon) and of
  // title bars (SmallIcon); nullptr in a program without it.
  HICON__* Icon() const { return bigIcon_; }
  HICON__* SmallIcon() const { return smallIcon_; }

  // Lets `filter` see each message the loop takes before it is dispatched;
  // one it returns true for, having handled it, is not dispatched. Forms set
  // it, for the keys that belong to a form as a whole (Tab).
  void SetKeyFilter(bool (*filter)(const tagMSG& message)) { keyFilter_ = filter; }

 private:
  friend class win32::ApplicationAccess;
  // A form passes on the messages of the application's that reach it.
  friend class TForm;

  // What the application's window, and the forms for it, hear from Windows;
  // returns false for a message that is not the application's.
  bool HandleMessage(win32::WindowMessage& message);
  void ReadRegionalSettings();

  std::string title_;
  char32_t decimalSeparator_ = U'.';
  HICON__* bigIcon_ = nullptr;
  HICON__* smallIcon_ = nullptr;
  HWND__* handle_ = nullptr;
  unsigned taskbarCreated_ = 0;
  bool (*keyFilter_)(const tagMSG& message) = nullptr;
  bool terminated_ = false;
  int exitCode_ = 0;
};

// The one application object, while it exists.
extern TApplication* Application;

}  // namespace forms

#endif  // SPEED_FORMS_WIN32_APPLICATION_H_
