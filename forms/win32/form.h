// TForm on Win32: a top-level window holding native controls at fixed
// places, scrolling when they do not fit.
#ifndef SPEED_FORMS_WIN32_FORM_H_
#define SPEED_FORMS_WIN32_FORM_H_

#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/common/custom_form.h"
#include "forms/common/description.h"
#include "forms/common/form_building.h"
#include "forms/common/form_creation.h"
#include "forms/win32/control.h"
#include "forms/win32/scrolling.h"

struct HFONT__;
struct HWND__;
struct tagMSG;

namespace forms {

class TApplication;
class TButton;

namespace win32 {
class FormWindow;
class Access;
struct WindowMessage;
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
//     enlarging the window only adds space (scrolling.h);
//   - Tab and Shift+Tab move the focus along the tab order, wrapping; when
//     the window becomes active again, the control that had the focus gets
//     it back (the first in the tab order at first).
class TForm : public TCustomForm, private ControlFactory {
 public:
  ~TForm() override;

  // Shows and activates the window.
  void Show();
  // Asks the window to close (WM_CLOSE): it hides, and closing the main form
  // ends the program's message loop.
  void Close();

  // The control the description names `name`; nullptr when there is none.
  TObject* FindComponent(std::string_view name) const { return Control(name); }

 private:
  // The port's own code and tests reach what follows through win32::Access
  // (forms/win32/access.h); the program cannot.
  friend class win32::Access;

  // The top-level window, and the window inside it that holds the controls
  // and moves as the form scrolls; the form keeps both for itself.
  HWND__* Handle() const { return handle_; }
  HWND__* ClientHandle() const { return client_; }

  // The control the description names `name`; nullptr when there is none.
  TWinControl* Control(std::string_view name) const;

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
  // The window procedures, which hand each message to HandleMessage or
  // HandleClientMessage, and the window classes.
  friend class win32::FormWindow;

  void Load();
  // The controls, as BuildControls (forms/common/form_building.h) asks.
  TObject* CreateLabel(const NewControl& control, bool autoSize, bool wordWrap) override;
  TObject* CreateEdit(const NewControl& control) override;
  TObject* CreateButton(const NewControl& control, TNotifyEvent onClick) override;
  void SetFocusControl(TObject& label, TObject& control) override;
  void SetTabOrder(std::span<TObject* const> stops) override;
  TWinControl* Adopt(std::unique_ptr<TWinControl> control, const NewControl& description);
  void ArrangeZOrder();

  // A message for the form's window, and one for the client window that
  // holds the controls. Each returns true when handled here, with the
  // answer in message.result; the rest goes to DefWindowProc.
  bool HandleMessage(win32::WindowMessage& message);
  bool HandleClientMessage(win32::WindowMessage& message);
  // The application's key filter (TApplication::SetKeyFilter): Tab and
  // Shift+Tab in a form move the focus along its tab order.
  static bool FilterKey(const tagMSG& message);

  void ApplyDensity(int pixelsPerInch);
  HFONT__* FontFor(int pixelsPerInch);
  Size ControlsExtent() const;
  void FocusControl(TWinControl& control);
  void RestoreFocus();
  TWinControl* ControlOf(HWND__* window) const;

  HWND__* handle_ = nullptr;
  HWND__* client_ = nullptr;
  HFONT__* font_ = nullptr;
  int pixelsPerInch_ = 96;
  int textHeight_ = 0;
  win32::FormScrolling scrolling_{[this] { return ControlsExtent(); }};
  HWND__* lastFocus_ = nullptr;
  std::vector<std::unique_ptr<TWinControl>> controls_;  // in the description's order
  std::vector<TWinControl*> tabOrder_;
  // Each label with a focus control, and that control, in the description's order.
  std::vector<std::pair<TWinControl*, TWinControl*>> focusLabels_;
};

}  // namespace forms

#endif  // SPEED_FORMS_WIN32_FORM_H_
