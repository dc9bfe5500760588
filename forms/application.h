// TApplication, the application object, and Application, the one instance.
#ifndef SPEED_FORMS_APPLICATION_H_
#define SPEED_FORMS_APPLICATION_H_

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "forms/common/form_creation.h"
#include "forms/form.h"

namespace forms {

class ApplicationImpl;

// One per program. It starts the program on its platform and ends it with
// the session, holds the title, reads the decimal separator, owns the main
// form, runs the event loop and shows every error that leaves an event
// handler in the error box.
class TApplication final {
 public:
  // Starts the program on its platform (where no window can be opened, says
  // why in one line on standard error and exits with code 1), with the title
  // from the program's file name and the icon it links in. While it exists,
  // every error that leaves a handler is shown in its error box.
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The title, in UTF-8: the caption of the error boxes.
  const std::string& Title() const;

  // The decimal symbol of the user's regional settings as they are now, read
  // afresh where the platform can tell a change; "." where the user's is not
  // one character.
  char32_t DecimalSeparator() const;

  // Shows an error's message in the error box, with a full stop added where
  // it ends without one (ErrorBoxText).
  void ShowException(const std::string& message);

  // Shows the main form and runs the event loop until the program is told to
  // terminate. Returns the exit code: 0.
  int Run();

  // Ends the event loop.
  void Terminate();

  // The main form; closing it ends the program.
  TForm* MainForm() const { return mainForm_.get(); }

  // Creates the program's one form, of class Derived (see forms::CreateForm),
  // owned by the application, and stores it in `reference`. Throws
  // std::logic_error if it exists already.
  template <class Derived>
  void CreateForm(Derived*& reference) {
    if (mainForm_ != nullptr) throw std::logic_error("the main form exists already");
    auto form = forms::CreateForm<Derived>();
    reference = form.get();
    mainForm_ = std::move(form);
  }

 private:
  friend class Internal;  // the port's way in (forms/common/port.h)

  // Declared first, so that it goes last: the main form goes while the
  // port's toolkit is still there.
  std::unique_ptr<ApplicationImpl> impl_;
  std::unique_ptr<TForm> mainForm_;
};

// The one application object, while it exists.
extern TApplication* Application;

}  // namespace forms

#endif  // SPEED_FORMS_APPLICATION_H_
