// TButton on Win32: a push button over a BUTTON control.
#ifndef SPEED_FORMS_WIN32_BUTTON_H_
#define SPEED_FORMS_WIN32_BUTTON_H_

#include <string>
#include <string_view>

#include "forms/common/port.h"
#include "forms/win32/control.h"

namespace forms {

class TButton;

namespace win32 {

// A TButton's BUTTON control (see TButton): a click runs the button's
// OnClick through RunHandler unless the button is disabled. While it has the
// focus it shows as the default button, and the arrow keys move the focus
// along its form's tab order.
class Button : public Control, public ButtonImpl {
 public:
  // The BUTTON of `button` in the client area of `parent` at `bounds`, in
  // `font` (nullptr: the system's), captioned `caption`.
  explicit Button(TButton& button, HWND__* parent, const Bounds& bounds = {},
                  HFONT__* font = nullptr, std::string_view caption = {});

  // The control this is the BUTTON of.
  TButton& Api() const { return button_; }

  std::string Caption() const override;
  void SetCaption(std::string_view caption) override;
  void Click() override;

 protected:
  bool HandleMessage(WindowMessage& message) override;

 private:
  void SetDefault(bool isDefault);

  TButton& button_;
};

}  // namespace win32
}  // namespace forms

#endif  // SPEED_FORMS_WIN32_BUTTON_H_
