// TForm on Win32: a top-level window holding native controls at fixed
// places, scrolling when they do not fit.
#ifndef SPEED_FORMS_WIN32_FORM_H_
#define SPEED_FORMS_WIN32_FORM_H_

#include <memory>
#include <string_view>
#include <vector>

#include "forms/common/custom_form.h"
#include "forms/common/description.h"
#include "forms/common/form_creation.h"
#include "forms/win32/control.h"

struct HFONT__;
struct HWND__;

namespace forms {

class TApplication;
class TButton;

namespace win32 {
class FormAccess;
}  // namespace win32

// The API (forms/api.h, FormApi) over a top-level window.
//
// A form is built from its description (see description.h) by CreateForm:
// the derived class's constructor publishes its fields and handlers, then the
// form creates its window and the controls, and builds the window:
//
//   - the window takes the caption, and its outer frame opens at the
//     description's place and size, never moved into view;
//   - it has a sizeable frame and no system menu, so its title bar shows no
//     button; with biMaximize it can be maximised (a double-click on the
//     title bar), and the task bar can minimise it. It is its program's
//     task-bar entry;
//   - the client area has the button-face colour;
//   - the form's font, which every control uses, is the description's at its
//     character height scaled by the ratio of the window's density (dots per
//     inch) to the design density; then, if the height of "0" in it differs
//     from the description's text height, every control's edges are scaled
//     by the ratio of the two heights (the window's own place and size are
//     not). When the window moves to a screen of another density, the font
//     and controls are worked out again for it, and the window takes the
//     size Windows suggests for it there;
//   - when the controls do not fit in the window, scroll bars appear;
//     enlarging the window only adds space;
//   - Tab and Shift+Tab move the focus along the tab order, wrapping; when
//     the window becomes active again, the control that had the focus gets
//     it back (the first in the tab order at first).
class TForm : public TCustomForm {
 public:
  ~TForm() override;

  // Shows and activates the window.
  void Show();
  // Asks the window to close (WM_CLOSE): it hides, and closing the main form
  // ends the program's message loop.
  void Close();

  // The control the description names `name`; nullptr when there is none.
  TObject* FindComponent(std::string_view name) const { return Control(name); }

  // ---- Win32 port only: for the port's own code, and its tests through
  // forms/win32/testing.h.

  // The top-level window, and the window inside it that holds the controls
  // and moves as the form scrolls; the form keeps both for itself.
  HWND__* Handle() const { return handle_; }
  HWND__* ClientHandle() const { return client_; }

  // The control the description names `name`; nullptr when there is none.
  TWinControl* Control(std::string_view name) const;
  // The control with the keyboard focus, or the one that will get it back
  // when the window is active again; nullptr when none has had it.
  TWinControl* ActiveControl() const;

  // The density the form is scaled for, its font and the height of "0" in it.
  int PixelsPerInch() const { return pixelsPerInch_; }
  HFONT__* Font() const { return font_; }
  int TextHeight() const { return textHeight_; }

  // Gives the focus to the next control in the tab order after `from`
  // (forward) or before it, wrapping around; skips hidden and disabled ones.
  // From nullptr: the first, or the last.
  void SelectNext(const TWinControl* from, bool forward);

  // The form a window belongs to (the form's own window, or any window in
  // it); nullptr for any other window.
  static TForm* Of(HWND__* window);

 protected:
  TForm(const FormKey& key, const FormDescription& description);

 private:
  template <class Form, class... Arguments>
  friend std::unique_ptr<Form> CreateForm(Arguments&&... arguments);
  friend class TApplication;
  friend class win32::FormAccess;

  void Load();
  void CreateControls();
  void ArrangeZOrder();
  void ApplyDensity(int pixelsPerInch);
  HFONT__* FontFor(int pixelsPerInch);
  Bounds PlacedBounds(const Bounds& designed) const;
  void UpdateScrollBars();
  void ScrollTo(int x, int y);
  void ScrollInView(const TWinControl& control);
  void FocusControl(TWinControl& control);
  void RestoreFocus();
  TWinControl* ControlOf(HWND__* window) const;

  HWND__* handle_ = nullptr;
  HWND__* client_ = nullptr;
  HFONT__* font_ = nullptr;
  int pixelsPerInch_ = 96;
  int textHeight_ = 0;
  int scrollX_ = 0;
  int scrollY_ = 0;
  bool updatingScrollBars_ = false;
  HWND__* lastFocus_ = nullptr;
  std::vector<std::unique_ptr<TWinControl>> controls_;  // in the description's order
  std::vector<TWinControl*> tabOrder_;
};

}  // namespace forms

#endif  // SPEED_FORMS_WIN32_FORM_H_
