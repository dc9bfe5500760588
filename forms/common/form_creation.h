// How forms come into being: only through CreateForm, which builds each one
// from its description before anyone can see it.
#ifndef SPEED_FORMS_COMMON_FORM_CREATION_H_
#define SPEED_FORMS_COMMON_FORM_CREATION_H_

#include <memory>
#include <utility>

namespace forms {

// The pass a form's constructor needs, made only by CreateForm. A form class
// takes it in its constructor and hands it to TForm's:
//
//   explicit TForm1(const forms::FormKey& key) : TForm(key, ui::TForm1) {...}
//
// so a form cannot be made without being built from its description.
class FormKey {
 private:
  FormKey() = default;
  template <class Form, class... Arguments>
  friend std::unique_ptr<Form> CreateForm(Arguments&&... arguments);
};

// Makes a form of class Form, whose constructor takes the key and then
// `arguments`: the constructor publishes the form's fields and handlers, then the form is built
// from its description (controls, places, font and density scaling, bound handlers), ready to show.
// Throws std::invalid_argument for a description the port cannot build or a field or handler it
// names that the class does not publish.
template <class Form, class... Arguments>
std::unique_ptr<Form> CreateForm(Arguments&&... arguments) {
  auto form = std::make_unique<Form>(FormKey(), std::forward<Arguments>(arguments)...);
  form->Load();
  return form;
}

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_FORM_CREATION_H_
