// TCustomApplication: what every port's TApplication shares: the program's
// one main form, which it creates, owns and releases, and the error box for
// every error that leaves a handler.
#ifndef SPEED_FORMS_COMMON_CUSTOM_APPLICATION_H_
#define SPEED_FORMS_COMMON_CUSTOM_APPLICATION_H_

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "forms/common/form_creation.h"
#include "forms/common/handler.h"

namespace forms {

// Form is the port's TForm, Application the port's TApplication, which
// provides ShowException(const std::string& message).
template <class Form, class Application>
class TCustomApplication {
 public:
  TCustomApplication(const TCustomApplication&) = delete;
  TCustomApplication& operator=(const TCustomApplication&) = delete;

  // The main form; closing it ends the program.
  Form* MainForm() const { return mainForm_.get(); }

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

 protected:
  // While it exists, every error that leaves a handler is shown in its error
  // box.
  TCustomApplication() {
    detail::SetHandlerErrorSink([this](TObject* sender, const std::exception_ptr& error) {
      HandleException(sender, error);
    });
  }
  ~TCustomApplication() { detail::SetHandlerErrorSink(nullptr); }

  // Destroys the main form, while the port's toolkit is still there.
  void ReleaseMainForm() { mainForm_.reset(); }

 private:
  // Shows `error`, which left a handler, in the error box. Throws only when
  // the box itself fails (out of memory); RunHandler then writes the message
  // to standard error.
  void HandleException(TObject* /*Sender*/, const std::exception_ptr& error) {
    static_cast<Application*>(this)->ShowException(ExceptionMessage(error));
  }

  std::unique_ptr<Form> mainForm_;
};

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_CUSTOM_APPLICATION_H_
