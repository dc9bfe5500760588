// TApplication on Qt: the program's start and end over QApplication.
#ifndef SPEED_FORMS_QT_APPLICATION_H_
#define SPEED_FORMS_QT_APPLICATION_H_

#include <QApplication>
#include <memory>
#include <string>
#include <string_view>

#include "forms/common/port.h"
#include "forms/qt/accessibility.h"

namespace forms {

class PlatformStart;
class TApplication;

namespace qt {

// A TApplication's QApplication (see TApplication).
class Application : public QApplication, public ApplicationImpl {
  Q_OBJECT

 public:
  // Starts Qt on the platform that places windows (PlatformStart), or, where
  // no window can be opened, says why in one line on standard error and
  // exits with code 1. Then sets up the application object: the title from
  // this executable's file name; the menu entry's name and the icon that the
  // program links in (DesktopId, ProgramIcon), when it does; the translations
  // of Qt's own texts (the edit boxes' menu) for the user's language; and the
  // end of the session (SessionEnd), which closes the main form.
  Application(TApplication& application, int& argc, char** argv);
  ~Application() override;

  // The title, in UTF-8.
  const std::string& Title() const override { return title_; }

  // The decimal symbol of the regional settings as they are now (see
  // UserDecimalSeparator and DesktopRegion). Read afresh at every call, so a
  // calculation follows a change the user made in the desktop's settings
  // while the program runs.
  char32_t DecimalSeparator() const override;

  int Run(TForm* mainForm) override;
  void Terminate() override { quit(); }

  // The error box over the active window, or else over the main form.
  void ShowError(std::string_view title, std::string_view text) override;

  // The watcher of the news told to screen readers (see accessibility.h); an
  // empty one, as at first, sends the news on the accessibility bus.
  const NewsWatcher& News() const { return newsWatcher_; }
  void WatchNews(NewsWatcher watcher) { newsWatcher_ = std::move(watcher); }

 private:
  // What the application keeps of the desktop: its regional format and the
  // session's end (forms/qt/desktop_region.h, session_end.h).
  struct Desktop;

  // The delegating constructor's temporary `start` lives until this one has
  // run: it is made before QApplication, which the first base is, and put
  // back once QApplication has started the platform.
  Application(TApplication& application, int& argc, char** argv, PlatformStart&& start);

  // What the session's end does: closes the main form, or ends the loop
  // while there is none.
  void EndSession();

  TApplication& application_;
  std::string title_;
  std::unique_ptr<Desktop> desktop_;
  NewsWatcher newsWatcher_;
};

}  // namespace qt
}  // namespace forms

#endif  // SPEED_FORMS_QT_APPLICATION_H_
