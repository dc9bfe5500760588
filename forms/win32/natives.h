// The Win32 port's native part of each object of the API: for the port's own
// code and its tests, which include the port's headers; the program includes
// forms/*.h only and sees none of it.
#ifndef SPEED_FORMS_WIN32_NATIVES_H_
#define SPEED_FORMS_WIN32_NATIVES_H_

#include "forms/application.h"
#include "forms/button.h"
#include "forms/common/port.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/win32/application.h"
#include "forms/win32/button.h"
#include "forms/win32/control.h"
#include "forms/win32/edit.h"
#include "forms/win32/form.h"
#include "forms/win32/label.h"

namespace forms::win32 {

inline Label& Native(const TLabel& label) { return static_cast<Label&>(Internal::Impl(label)); }
inline Edit& Native(const TEdit& edit) { return static_cast<Edit&>(Internal::Impl(edit)); }
inline Button& Native(const TButton& button) {
  return static_cast<Button&>(Internal::Impl(button));
}
inline Form& Native(const TForm& form) { return static_cast<Form&>(Internal::Impl(form)); }
inline Application& Native(const TApplication& application) {
  return static_cast<Application&>(Internal::Impl(application));
}
// The native control of whichever control `control` is; nullptr for a form
// or any other object.
inline Control* NativeControl(const TObject& control) {
  if (const auto* label = dynamic_cast<const TLabel*>(&control)) return &Native(*label);
  if (const auto* edit = dynamic_cast<const TEdit*>(&control)) return &Native(*edit);
  if (const auto* button = dynamic_cast<const TButton*>(&control)) return &Native(*button);
  return nullptr;
}

}  // namespace forms::win32

#endif  // SPEED_FORMS_WIN32_NATIVES_H_
