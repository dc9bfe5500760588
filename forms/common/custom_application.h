// TCustomApplication: what every port's TApplication shares: the program's
// one main form, which it creates, owns and releases.
#ifndef SPEED_FORMS_COMMON_CUSTOM_APPLICATION_H_
#define SPEED_FORMS_COMMON_CUSTOM_APPLICATION_H_

#include <memory>
#include <stdexcept>
#include <utility>

#include "forms/common/form_creation.h"

namespace forms {

// Form is the port's TForm.
template <class Form>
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
  TCustomApplication() = default;
  ~TCustomApplication() = default;

  // Destroys the main form, while the port's toolkit is still there.
  void ReleaseMainForm() { mainForm_.reset(); }

 private:
  std::unique_ptr<Form> mainForm_;
};

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_CUSTOM_APPLICATION_H_
