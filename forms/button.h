// TButton: a push button.
#ifndef SPEED_FORMS_BUTTON_H_
#define SPEED_FORMS_BUTTON_H_

#include <memory>
#include <string>
#include <string_view>

#include "forms/common/handler.h"
#include "forms/common/object.h"

namespace forms {

class ButtonImpl;

// A click (mouse, Space, or Enter while it has the focus) runs OnClick
// through RunHandler. While it has the focus the button shows as the default
// button, and the arrow keys move the focus along the tab order: Right and
// Down forward, Left and Up back (forms/common/keys.h). Made by its form.
class TButton final : public TObject {
 public:
  ~TButton() override;

  // What a click runs, with this button as its Sender; may be empty.
  TNotifyEvent OnClick;

  // The caption, in UTF-8.
  std::string Caption() const;
  void SetCaption(std::string_view caption);

  // Clicks the button as the user would: runs OnClick unless the button is
  // disabled.
  void Click();

 private:
  friend class Internal;  // the port's way in (forms/common/port.h)
  TButton();

  std::unique_ptr<ButtonImpl> impl_;
};

}  // namespace forms

#endif  // SPEED_FORMS_BUTTON_H_
