// TButton on Win32: a push button over a BUTTON control.
#ifndef SPEED_FORMS_WIN32_BUTTON_H_
#define SPEED_FORMS_WIN32_BUTTON_H_

#include <string>
#include <string_view>

#include "forms/common/handler.h"
#include "forms/win32/control.h"

namespace forms {

// The API (forms/api.h, ButtonApi) over a BUTTON control. A click (mouse,
// Space, or Enter while it has the focus) runs OnClick through RunHandler. While it has the focus
// the button shows as the default button, and the arrow keys move the focus along its form's tab
// order: Right and Down forward, Left and Up back.
class TButton : public TWinControl {
 public:
  TNotifyEvent OnClick;

  // The caption, in UTF-8.
  std::string Caption() const;
  void SetCaption(std::string_view caption);

  // Clicks the button as the user would: runs OnClick unless the button is
  // disabled.
  void Click();

 private:
  // The port's forms make buttons; its own code and tests reach what
  // follows through win32::Access (forms/win32/access.h).
  friend class TForm;
  friend class win32::Access;

  // A button in the client area of `parent` at `bounds`, in `font`
  // (nullptr: the system's), captioned `caption`.
  explicit TButton(HWND__* parent, const Bounds& bounds = {}, HFONT__* font = nullptr,
                   std::string_view caption = {});

 protected:
  bool HandleMessage(win32::WindowMessage& message) override;

 private:
  friend class TForm;
  void SetDefault(bool isDefault);
};

}  // namespace forms

#endif  // SPEED_FORMS_WIN32_BUTTON_H_
