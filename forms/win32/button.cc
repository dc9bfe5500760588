#include "forms/win32/button.h"

#include <optional>

#include "forms/button.h"
#include "forms/common/keys.h"
#include "forms/win32/form.h"
#include "forms/win32/internal.h"
#include "forms/win32/keys.h"

namespace forms::win32 {

Button::Button(TButton& button, HWND__* parent, const Bounds& bounds, HFONT__* font,
               std::string_view caption)
    : Control(button, parent, L"BUTTON", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, bounds, font,
              win32::Widen(caption)),
      button_(button) {}

std::string Button::Caption() const { return win32::Narrow(win32::WindowText(Handle())); }

void Button::SetCaption(std::string_view caption) {
  SetWindowTextW(Handle(), win32::Widen(caption).c_str());
}

void Button::Click() {
  if (IsWindowEnabled(Handle())) RunHandler(button_.OnClick, &button_);
}

void Button::SetDefault(bool isDefault) {
  SendMessageW(Handle(), BM_SETSTYLE,
               static_cast<WPARAM>(isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), TRUE);
}

bool Button::HandleMessage(WindowMessage& message) {
  switch (message.message) {
    case WM_SETFOCUS:
      // Outside a dialog no button is the default one by itself: a button is
      // drawn as the default, and Enter presses it, exactly while it has the
      // focus.
      CallDefault(message);
      SetDefault(true);
      return true;
    case WM_KILLFOCUS:
      CallDefault(message);
      SetDefault(false);
      return true;
    case WM_KEYDOWN: {
      const std::optional<Key> key = win32::KeyOfVirtualKey(message.wParam);
      const KeyAction action = key ? KeyActionOf(KeyTarget::kButton, *key) : KeyAction::kNative;
      Form* form = Form::Of(Handle());
      switch (action) {
        case KeyAction::kNative:
          return false;
        case KeyAction::kClick:
          Click();
          return true;
        case KeyAction::kFocusNext:
        case KeyAction::kFocusPrevious:
          if (form != nullptr) form->SelectNext(this, action == KeyAction::kFocusNext);
          return true;
        case KeyAction::kNothing:
          return true;
      }
      return false;
    }
    case WM_CHAR: {
      // A key the table gives a meaning was handled as it went down; the
      // character it typed is not for the button (the BUTTON class would
      // beep at Enter's).
      const std::optional<Key> key = win32::KeyOfCharacter(message.wParam);
      return key && KeyActionOf(KeyTarget::kButton, *key) != KeyAction::kNative;
    }
    default:
      return false;
  }
}

}  // namespace forms::win32
