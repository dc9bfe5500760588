#include "forms/win32/button.h"

#include "forms/win32/form.h"
#include "forms/win32/internal.h"

namespace forms {

TButton::TButton(HWND__* parent, const Bounds& bounds, HFONT__* font, std::string_view caption)
    : TWinControl(parent, L"BUTTON", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, bounds, font,
                  win32::Widen(caption)) {}

std::string TButton::Caption() const { return win32::Narrow(win32::WindowText(Handle())); }

void TButton::SetCaption(std::string_view caption) {
  SetWindowTextW(Handle(), win32::Widen(caption).c_str());
}

void TButton::Click() {
  if (IsWindowEnabled(Handle())) RunHandler(OnClick, this);
}

void TButton::SetDefault(bool isDefault) {
  SendMessageW(Handle(), BM_SETSTYLE,
               static_cast<WPARAM>(isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), TRUE);
}

bool TButton::HandleMessage(win32::WindowMessage& message) {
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
      TForm* form = TForm::Of(Handle());
      switch (message.wParam) {
        case VK_RETURN:
          Click();
          return true;
        case VK_RIGHT:
        case VK_DOWN:
          if (form != nullptr) form->SelectNext(this, true);
          return true;
        case VK_LEFT:
        case VK_UP:
          if (form != nullptr) form->SelectNext(this, false);
          return true;
        default:
          return false;
      }
    }
    case WM_CHAR:
      // Enter was handled as a key; its character is not for the button.
      return message.wParam == L'\r' || message.wParam == L'\n';
    default:
      return false;
  }
}

}  // namespace forms
