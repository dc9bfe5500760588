// TEdit on Win32: a one-line edit box over an EDIT control.
#ifndef SPEED_FORMS_WIN32_EDIT_H_
#define SPEED_FORMS_WIN32_EDIT_H_

#include <string>
#include <string_view>

#include "forms/common/edit_box.h"
#include "forms/common/port.h"
#include "forms/win32/control.h"

namespace forms {

class TEdit;

namespace win32 {

// A TEdit's EDIT control (see TEdit), scrolling sideways as the text grows.
// Like other single-line boxes, it keeps a pasted text only up to its first
// line break (CR, LF or CR LF); whatever else is typed or pasted goes in
// unfiltered. It selects its whole text when it gets the focus other than by
// a mouse click, hides its selection while it lacks the focus, and lets Enter
// and Esc do nothing (no beep). Right-clicking gives the system's edit menu.
class Edit : public Control, public EditImpl {
 public:
  // The EDIT of `edit` in the client area of `parent`, at `bounds` (its
  // height the font's, EditHeight), in `font` (nullptr: the system's), with
  // `text`.
  explicit Edit(TEdit& edit, HWND__* parent, const Bounds& bounds = {}, HFONT__* font = nullptr,
                std::string_view text = {});

  // The control this is the EDIT of.
  TEdit& Api() const { return edit_; }

  std::string Text() const override;
  void SetText(std::string_view text) override;

  // The most characters the box takes (forms/common/edit_box.h).
  static constexpr int kMaxLength = kEditMaxLength;

 protected:
  bool HandleMessage(WindowMessage& message) override;
  void FontChanged() override { AdjustHeight(); }

 private:
  void AdjustHeight();
  void Paste();

  TEdit& edit_;
  bool clicked_ = false;  // the focus comes from a mouse click
};

}  // namespace win32
}  // namespace forms

#endif  // SPEED_FORMS_WIN32_EDIT_H_
