// TApplication on the web: one per page.
#ifndef SPEED_FORMS_WEB_APPLICATION_H_
#define SPEED_FORMS_WEB_APPLICATION_H_

#include <string>
#include <string_view>

#include "forms/common/port.h"

namespace forms {

class TApplication;

namespace web {

// A TApplication's part over the page (see TApplication).
class Application : public ApplicationImpl {
 public:
  // The title from argv[0], the file name of the page's script (forms.js
  // gives it). Web forms take no arguments.
  Application(int& argc, char** argv);

  // The title, in UTF-8: the caption of the error boxes.
  const std::string& Title() const override { return title_; }

  // The decimal symbol of the browser's first language (navigator.languages,
  // as Intl.NumberFormat writes 1.5 in it), read afresh at every call, so a
  // calculation follows a change of the browser's languages made while the
  // page is open. The symbol when it is exactly one character, "." otherwise.
  char32_t DecimalSeparator() const override;

  // Shows the main form and hands the page back to the browser, whose event
  // loop runs the program from then on: the program lives as long as the
  // page, and this never returns (emscripten_exit_with_live_runtime), unless
  // the program was told to terminate before, when it returns the exit
  // code: 0.
  int Run(TForm* mainForm) override;

  // Ends the program as far as a page can: the browser closes a window that
  // an installed app or a script opened; in a tab, which a page may not
  // close, the page says that the program has ended.
  void Terminate() override;

  // The error box, over the page.
  void ShowError(std::string_view title, std::string_view text) override;

 private:
  std::string title_;
  bool terminated_ = false;
};

}  // namespace web
}  // namespace forms

#endif  // SPEED_FORMS_WEB_APPLICATION_H_
