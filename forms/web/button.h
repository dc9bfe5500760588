// TButton on the web: a push button over a <button>.
#ifndef SPEED_FORMS_WEB_BUTTON_H_
#define SPEED_FORMS_WEB_BUTTON_H_

#include <emscripten/val.h>

#include <functional>
#include <string>
#include <string_view>

#include "forms/common/handler.h"
#include "forms/web/control.h"

namespace forms {

// The API (forms/api.h, ButtonApi) over a <button type="button">. A click
// (mouse, Space, or Enter while it has the focus: the browser's own) runs
// OnClick through RunHandler. While it has the focus the button shows as the
// default button (forms.css), and the arrow keys move the focus along its
// form's tab order: Right and Down forward, Left and Up back.
class TButton : public TWebControl {
 public:
  TNotifyEvent OnClick;

  // The caption, in UTF-8.
  std::string Caption() const;
  void SetCaption(std::string_view caption);

  // Clicks the button as the user would: runs OnClick unless the button is
  // disabled.
  void Click();

 private:
  // The port's forms make buttons.
  friend class TForm;

  // A button in `parent` (a form's client area) at `bounds`, captioned
  // `caption`; an arrow key on it asks `move` to move the focus, forward or
  // back.
  TButton(const emscripten::val& parent, const Bounds& bounds, std::string_view caption,
          std::function<void(const TButton& from, bool forward)> move);

 protected:
  void HandleEvent(const std::string& type, const emscripten::val& event) override;

 private:
  std::function<void(const TButton& from, bool forward)> move_;
};

}  // namespace forms

#endif  // SPEED_FORMS_WEB_BUTTON_H_
