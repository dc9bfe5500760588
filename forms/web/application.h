// The application object on the web: one per page. It holds the title,
// reads the decimal separator from the browser's language, owns the main
// form, shows it, and shows every error that leaves an event handler.
#ifndef SPEED_FORMS_WEB_APPLICATION_H_
#define SPEED_FORMS_WEB_APPLICATION_H_

#include <string>

#include "forms/common/custom_application.h"
#include "forms/common/handler.h"
#include "forms/web/form.h"

namespace forms {

// The API (forms/api.h, ApplicationApi) over the page.
class TApplication : public TCustomApplication<TForm, TApplication> {
 public:
  // Sets up the application object: the title from argv[0], the file name
  // of the page's script (forms.js gives it). Web forms take no arguments.
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The title, in UTF-8: the caption of the error boxes.
  const std::string& Title() const { return title_; }

  // The decimal symbol of the browser's first language (navigator.languages,
  // as Intl.NumberFormat writes 1.5 in it), read afresh at every call, so a
  // calculation follows a change of the browser's languages made while the
  // page is open. The symbol when it is exactly one character, "." otherwise.
  char32_t DecimalSeparator() const;

  // Shows the main form and hands the page back to the browser, whose event
  // loop runs the program from then on: the program lives as long as the
  // page, and this never returns (emscripten_exit_with_live_runtime), unless
  // the program was told to terminate before, when it returns the exit
  // code: 0.
  int Run();

  // Ends the program as far as a page can: the browser closes a window that
  // an installed app or a script opened; in a tab, which a page may not
  // close, the page says that the program has ended.
  void Terminate();

  // Shows an error message as the error box does, with the full-stop rule,
  // over the main form.
  void ShowException(const std::string& message);

 private:
  // What follows is the port's own.

  // Whether the program was told to terminate.
  bool Terminated() const { return terminated_; }

 private:
  std::string title_;
  bool terminated_ = false;
};

// The one application object, while it exists.
extern TApplication* Application;

}  // namespace forms

#endif  // SPEED_FORMS_WEB_APPLICATION_H_
