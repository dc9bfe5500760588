// TEdit on Win32: a one-line edit box over an EDIT control.
#ifndef SPEED_FORMS_WIN32_EDIT_H_
#define SPEED_FORMS_WIN32_EDIT_H_

#include <string>
#include <string_view>

#include "forms/common/edit_box.h"
#include "forms/win32/control.h"

namespace forms {

// The API (forms/api.h, EditApi) over an EDIT control. A sunken box of fixed height (the font's
// text height plus 8 pixels) taking up to 32767 characters of any kind, scrolling sideways as the
// text grows. Like other single-line boxes, it keeps a pasted text only up to its first line break
// (CR, LF or CR LF); whatever else is typed or pasted goes in unfiltered. It selects its whole text
// when it gets the focus other than by a mouse click, hides its selection while it lacks the focus,
// and lets Enter and Esc do nothing (no beep). Right-clicking gives the system's edit menu.
class TEdit : public TWinControl {
 public:
  // The text, in UTF-8.
  std::string Text() const;
  void SetText(std::string_view text);

 private:
  // The port's forms make edit boxes; its own code and tests reach what
  // follows through win32::Access (forms/win32/access.h).
  friend class TForm;
  friend class win32::Access;

  // An edit box in the client area of `parent` at `bounds`, showing `text`;
  // made in `font`, it takes that font's height (EditHeight) at once.
  explicit TEdit(HWND__* parent, const Bounds& bounds = {}, HFONT__* font = nullptr,
                 std::string_view text = {});

  // The most characters the box takes (forms/common/edit_box.h).
  static constexpr int kMaxLength = kEditMaxLength;

 protected:
  bool HandleMessage(win32::WindowMessage& message) override;
  void FontChanged() override { AdjustHeight(); }

 private:
  void AdjustHeight();
  void Paste();

  bool clicked_ = false;  // the focus comes from a mouse click
};

}  // namespace forms

#endif  // SPEED_FORMS_WIN32_EDIT_H_
