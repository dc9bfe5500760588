// TApplication on Win32: the program's start, message loop and end.
#ifndef SPEED_FORMS_WIN32_APPLICATION_H_
#define SPEED_FORMS_WIN32_APPLICATION_H_

#include <string>
#include <string_view>

#include "forms/common/port.h"

struct HICON__;
struct HWND__;
struct tagMSG;

namespace forms {

class TApplication;

namespace win32 {

class ApplicationWindow;
struct WindowMessage;

// A TApplication's part on Windows (see TApplication).
class Application : public ApplicationImpl {
 public:
  // Sets up the application object: the title from this executable's file
  // name, the icon MAINICON from its resources (when it has one), the
  // system's common controls, the decimal separator of the user's regional
  // settings, and (from Run on) a hidden top-level window that hears what
  // Windows tells every program (settings changed, the session ending), as
  // the main form does too. Windows forms take no arguments.
  explicit Application(TApplication& application);
  ~Application() override;

  // The port's application object while the program's exists; nullptr
  // otherwise.
  static Application* Running();

  // The title, in UTF-8: the caption of the error boxes.
  const std::string& Title() const override { return title_; }

  // The decimal symbol of the regional settings: read at the start, and
  // again whenever Windows announces a change of them (WM_SETTINGCHANGE
  // "intl") or Explorer starts anew.
  char32_t DecimalSeparator() const override { return decimalSeparator_; }

  // Shows the main form as the program's start asked (STARTUPINFO) and runs
  // the message loop until the program is told to terminate. Returns the
  // exit code: 0.
  int Run(TForm* mainForm) override;

  // Ends the message loop.
  void Terminate() override;

  // The error box over the active window, or else over the main form while
  // it is shown.
  void ShowError(std::string_view title, std::string_view text) override;

  // Handles every message waiting for this thread, then returns.
  void ProcessMessages();
  // The application's hidden window, made at the first call.
  HWND__* Handle();
  // The program's icon in the sizes of the task bar (Icon) and of title bars
  // (SmallIcon); nullptr in a program without it.
  HICON__* Icon() const { return bigIcon_; }
  HICON__* SmallIcon() const { return smallIcon_; }

  // Gives each message of the loop first to `filter`, which returns true
  // when it handled it (the forms' Tab key).
  void SetKeyFilter(bool (*filter)(const tagMSG& message)) { keyFilter_ = filter; }
  // The message Explorer broadcasts when it starts anew.
  unsigned TaskbarCreated() const { return taskbarCreated_; }
  // A message that the application's window, or a form, heard for the
  // whole program. Returns true when handled, with the answer in
  // message.result.
  bool HandleMessage(WindowMessage& message);

 private:
  friend class ApplicationWindow;  // its window's procedure

  void ReadRegionalSettings();

  TApplication& application_;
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

}  // namespace win32
}  // namespace forms

#endif  // SPEED_FORMS_WIN32_APPLICATION_H_
