// TForm: a window built from its description, the base of a program's forms.
#ifndef SPEED_FORMS_FORM_H_
#define SPEED_FORMS_FORM_H_

#include <memory>
#include <string_view>

#include "forms/common/description.h"
#include "forms/common/form_creation.h"
#include "forms/common/object.h"

namespace forms {

class FormImpl;

// A top-level window holding controls at fixed places, scrolling when they do
// not fit. A form class derives from it and is made by CreateForm: its
// constructor publishes its fields and handlers, then the form builds the
// window from its description (forms/common/description.h):
//
//   - the window takes the caption, and its outer frame opens at the
//     description's place and size, never moved into view;
//   - the title bar shows no button; with biMaximize the window can be
//     maximised. The window is sizeable;
//   - the client area has the button-face colour;
//   - the form's font, which every control uses, is the description's at its
//     character height, scaled by the ratio of the screen's density to the
//     design density; then, if the height of "0" in it differs from the
//     description's text height, every control's edges are scaled by the
//     ratio of the two heights (the window's own place and size are not);
//   - when the controls do not fit in the window, scroll bars appear;
//     enlarging the window only adds space.
class TForm : public TObject {
 public:
  ~TForm() override;

  // Shows the window.
  void Show();
  // Asks the window to close; closing the main form ends the program.
  void Close();

  // The control the description names `name`; nullptr when there is none.
  TObject* FindComponent(std::string_view name) const;

  // The description the form is built from.
  const FormDescription& Description() const { return description_; }

 protected:
  // A form class hands on the key CreateForm gave it, and its description.
  TForm(const FormKey& key, const FormDescription& description);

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

 private:
  template <class Form, class... Arguments>
  friend std::unique_ptr<Form> CreateForm(Arguments&&... arguments);
  friend class Internal;  // the port's way in (forms/common/port.h)

  // Builds the window and its controls, once the derived class has
  // published its fields and handlers.
  void Load();

  const FormDescription& description_;
  FormBindings bindings_;
  std::unique_ptr<FormImpl> impl_;
};

}  // namespace forms

#endif  // SPEED_FORMS_FORM_H_
