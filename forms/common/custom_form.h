// TCustomForm: what every port's TForm shares: the description it is built
// from, and the fields and handlers its class publishes to that description.
#ifndef SPEED_FORMS_COMMON_CUSTOM_FORM_H_
#define SPEED_FORMS_COMMON_CUSTOM_FORM_H_

#include <string_view>

#include "forms/common/description.h"
#include "forms/common/object.h"

namespace forms {

class TCustomForm : public TObject {
 public:
  const FormDescription& Description() const { return description_; }

 protected:
  explicit TCustomForm(const FormDescription& description) : description_(description) {}

  // Makes `handler` (a method of the derived class Form) the handler the
  // description names `name`.
  template <class Form>
  void Publish(std::string_view name, void (Form::*handler)(TObject* Sender)) {
    bindings_.Handler(name, [form = static_cast<Form*>(this), handler](TObject* Sender) {
      (form->*handler)(Sender);
    });
  }

  // Fills `field` with the control the description names `name`.
  template <class Control>
  void Field(std::string_view name, Control*& field) {
    bindings_.Field(name, field);
  }

  // What the form class published, for the port to bind once the controls
  // exist.
  const FormBindings& Bindings() const { return bindings_; }

 private:
  const FormDescription& description_;
  FormBindings bindings_;
};

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_CUSTOM_FORM_H_
