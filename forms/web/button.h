// TButton on the web: a push button over a <button>.
#ifndef SPEED_FORMS_WEB_BUTTON_H_
#define SPEED_FORMS_WEB_BUTTON_H_

#include <emscripten/val.h>

#include <functional>
#include <string>
#include <string_view>

#include "forms/common/port.h"
#include "forms/web/control.h"

namespace forms {

class TButton;

namespace web {

// A TButton's <button type="button">. A click (mouse, Space, or Enter while
// it has the focus: the browser's own) runs the button's OnClick through
// RunHandler. While it has the focus the button shows as the
// default button (forms.css), and the arrow keys move the focus along its
// form's tab order: Right and Down forward, Left and Up back.
class Button : public Control, public ButtonImpl {
 public:
  // The <button> of `button` in `parent` (a form's client area) at
  // `bounds`, captioned `caption`; an arrow key on it asks `move` to move
  // the focus, forward or back.
  Button(TButton& button, const emscripten::val& parent, const Bounds& bounds,
         std::string_view caption, std::function<void(const Button& from, bool forward)> move);

  // The control this is the <button> of.
  TButton& Api() const { return button_; }

  std::string Caption() const override;
  void SetCaption(std::string_view caption) override;
  // Clicks the button as the user would: runs OnClick unless the button is
  // disabled.
  void Click() override;

 protected:
  void HandleEvent(const std::string& type, const emscripten::val& event) override;

 private:
  TButton& button_;
  std::function<void(const Button& from, bool forward)> move_;
};

}  // namespace web
}  // namespace forms

#endif  // SPEED_FORMS_WEB_BUTTON_H_
