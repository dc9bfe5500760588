// The application object: one per program. It starts the program on its
// platform and ends it with the session, holds the title and the icon, reads
// the decimal separator, owns the main form, runs the event loop and shows
// every error that leaves an event handler.
#ifndef SPEED_FORMS_QT_APPLICATION_H_
#define SPEED_FORMS_QT_APPLICATION_H_

#include <QApplication>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "forms/common/custom_application.h"
#include "forms/common/handler.h"
#include "forms/qt/form.h"

namespace forms {

class PlatformStart;

namespace qt {
class Access;
}  // namespace qt

// The API (forms/api.h, ApplicationApi) over QApplication.
class TApplication : private QApplication, public TCustomApplication<TForm, TApplication> {
  Q_OBJECT

 public:
  // Starts Qt on the platform that places windows (PlatformStart), or, where
  // no window can be opened, says why in one line on standard error and
  // exits with code 1. Then sets up the application object: the title from
  // this executable's file name; the menu entry's name and the icon that the
  // program links in (DesktopId, ProgramIcon), when it does; the translations
  // of Qt's own texts (the edit boxes' menu) for the user's language; and the
  // end of the session (SessionEnd), which closes the main form.
  TApplication(int& argc, char** argv);
  ~TApplication() override;
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The title, in UTF-8: the caption of the error boxes.
  const std::string& Title() const { return title_; }

  // The decimal symbol of the regional settings as they are now (see
  // UserDecimalSeparator and DesktopRegion). Read afresh at every call, so a
  // calculation follows a change the user made in the desktop's settings
  // while the program runs.
  char32_t DecimalSeparator() const;

  // Shows the main form and runs the event loop until the program is told to
  // terminate. Returns the exit code: 0.
  int Run();

  // Ends the event loop.
  void Terminate();

  // Shows an error message as the error box does, with the full-stop rule.
  void ShowException(const std::string& message);

 private:
  friend class qt::Access;
  // What the application keeps of the desktop: its regional format and the
  // session's end (forms/qt/desktop_region.h, session_end.h).
  struct Desktop;

  // The delegating constructor's temporary `start` lives until this one has
  // run: it is made before QApplication, which the first base is, and put
  // back once QApplication has started the platform.
  TApplication(int& argc, char** argv, PlatformStart&& start);

  // What the session's end does: closes the main form, or ends the loop
  // while there is none.
  void EndSession();

  std::string title_;
  std::unique_ptr<Desktop> desktop_;
  // Set while a test watches the news told to screen readers: a
  // qt::NewsWatcher (forms/qt/accessibility.h), spelled out so that this
  // header needs nothing of the port's accessibility.
  std::function<void(const QWidget*, const QString&)> newsWatcher_;
};

// The one application object, while it exists.
extern TApplication* Application;

}  // namespace forms

#endif  // SPEED_FORMS_QT_APPLICATION_H_
