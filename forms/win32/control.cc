/*
 * Creates a native child window, routes its messages through the owning object, and ties the two
 * lifetimes together. The constructor makes the window and then subclasses it: the window's user
 * data holds the object, and the object keeps the class's former procedure. From then on each
 * message goes to HandleMessage first, and to the class's procedure if that returns false.
 * Whichever of window and object goes first, the link is cut when WM_NCDESTROY arrives.
 */
#include "forms/win32/control.h"

#include <stdexcept>

#include "forms/win32/internal.h"

namespace forms::win32 {

// The window procedure every control is subclassed with, and the way back
// from a window to its object.
class ControlProcedure {
 public:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept {
    auto* control = reinterpret_cast<Control*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (control == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    const auto classProcedure = reinterpret_cast<WNDPROC>(control->classProcedure_);
    if (message == WM_NCDESTROY) {
      // The window goes before the object: the object forgets it.
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProcedure));
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      control->handle_ = nullptr;
      return CallWindowProcW(classProcedure, window, message, wParam, lParam);
    }
    // A handler gets a copy: after it returns false the class receives the original parameters, so
    // changed ones reach it only through CallDefault.
    WindowMessage handled{window, message, wParam, lParam};
    if (control->HandleMessage(handled)) return handled.result;
    return CallWindowProcW(classProcedure, window, message, wParam, lParam);
  }

  static void Subclass(Control& control) {
    // The object is stored before the procedure is replaced, so Procedure finds it from its first
    // message on.
    SetWindowLongPtrW(control.handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
    control.classProcedure_ = static_cast<std::uintptr_t>(SetWindowLongPtrW(
        control.handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ControlProcedure::Procedure)));
  }
};

Control::Control(TObject& api, HWND__* parent, const wchar_t* className, unsigned long style,
                 unsigned long exStyle, const Bounds& bounds, HFONT__* font,
                 const std::wstring& text)
    : api_(api) {
  handle_ = CreateWindowExW(exStyle, className, text.c_str(), style | WS_CHILD, bounds.left,
                            bounds.top, bounds.width, bounds.height, parent, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  if (handle_ == nullptr) throw std::runtime_error("cannot create a control window");
  ControlProcedure::Subclass(*this);
  // A new window is drawn whole when it first shows: no repaint asked here.
  if (font != nullptr) SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

Control::~Control() {
  // The handle is already null if the window was destroyed earlier, for instance along with its
  // parent.
  if (handle_ != nullptr) DestroyWindow(handle_);
}

Bounds Control::BoundsRect() const {
  RECT rect{};
  GetWindowRect(handle_, &rect);
  // Maps the rectangle as two corner points: with the parent's client origin at (100, 50), a left
  // edge of 110 becomes 10.
  MapWindowPoints(HWND_DESKTOP, GetParent(handle_), reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void Control::SetBounds(const Bounds& bounds) {
  if (BoundsRect() == bounds) return;
  SetWindowPos(handle_, nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// False also while a parent window is hidden, whatever the control's own style.
bool Control::Visible() const { return IsWindowVisible(handle_) != FALSE; }

void Control::SetFocus() { ::SetFocus(handle_); }

bool Control::HandleMessage(WindowMessage& /*message*/) { return false; }

void Control::CallDefault(WindowMessage& message) const {
  message.result = CallWindowProcW(reinterpret_cast<WNDPROC>(classProcedure_), message.window,
                                   message.message, message.wParam, message.lParam);
}

void Control::SetFont(HFONT__* font) {
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  // Comes after WM_SETFONT because an override may ask the window for its font, as Edit does to
  // fit its height.
  FontChanged();
}

}  // namespace forms::win32
