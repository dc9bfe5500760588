// TForm on Win32: a top-level window holding native controls at fixed
// places, scrolling when they do not fit.
#ifndef SPEED_FORMS_WIN32_FORM_H_
#define SPEED_FORMS_WIN32_FORM_H_

#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/common/description.h"
#include "forms/common/form_building.h"
#include "forms/common/port.h"
#include "forms/win32/control.h"
#include "forms/win32/scrolling.h"

struct HFONT__;
struct HWND__;
struct tagMSG;

namespace forms {

class TForm;

namespace win32 {

class FormWindow;
struct WindowMessage;

// A TForm's window (see TForm):
//
//   - it has a sizeable frame and no system menu, so its title bar shows no
//     button; with biMaximize it can be maximised (a double-click on the
//     title bar), and the task bar can minimise it. It is its program's
//     task-bar entry;
//   - the form's font is scaled by the ratio of the window's density (dots
//     per inch) to the design density. When the window moves to a screen of
//     another density, the font and controls are worked out again for it,
//     and the window takes the size Windows suggests for it there;
//   - its scroll bars follow scrolling.h;
//   - Tab and Shift+Tab move the focus along the tab order, wrapping; when
//     the window becomes active again, the control that had the focus gets
//     it back (the first in the tab order at first).
class Form : public FormImpl, private ControlFactory {
 public:
  Form(TForm& form, const FormDescription& description);
  ~Form() override;

  // The form this is the window of.
  TForm& Api() const { return form_; }

  void Load(const FormBindings& bindings) override;
  // Shows and activates the window.
  void Show() override;
  // Asks the window to close (WM_CLOSE): it hides, and closing the main form
  // ends the program's message loop.
  void Close() override;
  TObject* FindComponent(std::string_view name) const override;

  // The top-level window, and the window inside it that holds the controls
  // and moves as the form scrolls.
  HWND__* Handle() const { return handle_; }
  HWND__* ClientHandle() const { return client_; }
  // The control the description names `name`; nullptr when there is none.
  win32::Control* Control(std::string_view name) const;
  // The density the form is scaled for, its font and the height of "0" in it.
  int PixelsPerInch() const { return pixelsPerInch_; }
  HFONT__* Font() const { return font_; }
  int TextHeight() const { return textHeight_; }
  // Gives the focus to the next control in the tab order after `from`
  // (forward) or before it, wrapping around; skips hidden and disabled ones.
  // From nullptr: the first, or the last.
  void SelectNext(const win32::Control* from, bool forward);

  // The form a window belongs to (the form's own window, or any window in
  // it); nullptr for any other window.
  static Form* Of(HWND__* window);

 private:
  // The window procedures, which hand each message to HandleMessage or
  // HandleClientMessage, and the window classes.
  friend class FormWindow;

  // The controls, as BuildControls (forms/common/form_building.h) asks.
  TObject* CreateLabel(const NewControl& control, bool autoSize, bool wordWrap) override;
  TObject* CreateEdit(const NewControl& control) override;
  TObject* CreateButton(const NewControl& control, TNotifyEvent onClick) override;
  void SetFocusControl(TObject& label, TObject& control) override;
  void SetTabOrder(std::span<TObject* const> stops) override;
  TObject* Adopt(std::unique_ptr<TObject> control, win32::Control& native,
                 const NewControl& description);
  win32::Control* NativeOf(const TObject& control) const;
  void ArrangeZOrder();

  // A message for the form's window, and one for the client window that
  // holds the controls. Each returns true when handled here, with the
  // answer in message.result; the rest goes to DefWindowProc.
  bool HandleMessage(WindowMessage& message);
  bool HandleClientMessage(WindowMessage& message);
  // The application's key filter (Application::SetKeyFilter): Tab and
  // Shift+Tab in a form move the focus along its tab order.
  static bool FilterKey(const tagMSG& message);

  void ApplyDensity(int pixelsPerInch);
  HFONT__* FontFor(int pixelsPerInch);
  Size ControlsExtent() const;
  void FocusControl(win32::Control& control);
  void RestoreFocus();
  win32::Control* ControlOf(HWND__* window) const;

  TForm& form_;
  const FormDescription& description_;
  HWND__* handle_ = nullptr;
  HWND__* client_ = nullptr;
  HFONT__* font_ = nullptr;
  int pixelsPerInch_ = 96;
  int textHeight_ = 0;
  FormScrolling scrolling_{[this] { return ControlsExtent(); }};
  HWND__* lastFocus_ = nullptr;
  std::vector<std::unique_ptr<TObject>> owned_;  // the controls, each with its native one
  std::vector<win32::Control*> controls_;        // in the description's order
  std::vector<win32::Control*> tabOrder_;
  // Each label with a focus control, and that control, in the description's order.
  std::vector<std::pair<win32::Control*, win32::Control*>> focusLabels_;
};

}  // namespace win32
}  // namespace forms

#endif  // SPEED_FORMS_WIN32_FORM_H_
