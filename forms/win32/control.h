// What the Win32 port's labels, edit boxes and buttons share: a native child
// window of a form.
#ifndef SPEED_FORMS_WIN32_CONTROL_H_
#define SPEED_FORMS_WIN32_CONTROL_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "forms/common/description.h"
#include "forms/common/object.h"

struct HFONT__;
struct HWND__;

namespace forms::win32 {

struct WindowMessage;
class ControlProcedure;

// The base of the port's controls (Label, Edit, Button): the implementation
// of one control of the API. Owns one native control (a window of a system
// class such as EDIT), created as a child of `parent`, and takes its
// messages first (the window is subclassed): a derived class handles what it
// changes and leaves the rest to the system's class. The window is destroyed
// with the object.
class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // The control of the API this is the implementation of.
  TObject& Api() const { return api_; }

  // The native window.
  HWND__* Handle() const { return handle_; }
  // The control's name in its form (empty outside one).
  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  // Place and size within the parent's client area. Setting the bounds the
  // control has already moves nothing.
  Bounds BoundsRect() const;
  void SetBounds(const Bounds& bounds);
  bool Visible() const;
  // Gives the control the keyboard focus.
  void SetFocus();
  // Draws the control in `font` (owned by the form), then fits whatever
  // depends on it.
  void SetFont(HFONT__* font);

 protected:
  // Creates, for `api`, the window of system class `className` with `style`
  // and `exStyle` as a child of `parent`, at `bounds`, with `text` and
  // drawing in `font` (nullptr: the system's). Made so at once, a form's
  // control costs the start no further moves, texts or repaints.
  Control(TObject& api, HWND__* parent, const wchar_t* className, unsigned long style,
          unsigned long exStyle, const Bounds& bounds = {}, HFONT__* font = nullptr,
          const std::wstring& text = {});

  // A message for the control, before its class sees it. Returns true when
  // handled here, with the answer in message.result.
  virtual bool HandleMessage(WindowMessage& message);
  // Hands `message` to the system's class; its answer goes in message.result.
  void CallDefault(WindowMessage& message) const;
  // The font changed: a control whose size follows its text fits it.
  virtual void FontChanged() {}

 private:
  friend class ControlProcedure;

  TObject& api_;
  HWND__* handle_ = nullptr;
  std::uintptr_t classProcedure_ = 0;  // the system class's WNDPROC
  std::string name_;
};

}  // namespace forms::win32

#endif  // SPEED_FORMS_WIN32_CONTROL_H_
