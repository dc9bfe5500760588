// The Win32 port's door to what its classes keep from the program: the
// native windows, the making and arranging of controls, and the members that
// only the port's own code and its tests use. Every member beyond the API is
// private (or, in TWinControl, protected) and this class is their friend, so
// that a form's code (mainwindow/) reaches nothing but the API of
// forms/api.h.
#ifndef SPEED_FORMS_WIN32_ACCESS_H_
#define SPEED_FORMS_WIN32_ACCESS_H_

#include <memory>
#include <string>
#include <string_view>

#include "forms/common/description.h"
#include "forms/win32/application.h"
#include "forms/win32/button.h"
#include "forms/win32/control.h"
#include "forms/win32/edit.h"
#include "forms/win32/form.h"
#include "forms/win32/label.h"

struct HFONT__;
struct HICON__;
struct HWND__;
struct tagMSG;

namespace forms::win32 {

class Access {
 public:
  // ---- Controls (TWinControl: labels, edit boxes, buttons)

  // The native window.
  static HWND__* Handle(const TWinControl& control) { return control.Handle(); }
  // The control's name in its form (empty outside one).
  static const std::string& Name(const TWinControl& control) { return control.Name(); }
  // Place and size within the parent's client area.
  static Bounds BoundsRect(const TWinControl& control) { return control.BoundsRect(); }
  static void SetBounds(TWinControl& control, const Bounds& bounds) { control.SetBounds(bounds); }
  // Gives the control the keyboard focus.
  static void SetFocus(TWinControl& control) { control.SetFocus(); }

  // Controls made outside a form, in the client area of `parent`, as a form
  // makes them (see each class's constructor).
  static std::unique_ptr<TLabel> NewLabel(HWND__* parent, bool wordWrap = false,
                                          const Bounds& bounds = {}, HFONT__* font = nullptr) {
    return std::unique_ptr<TLabel>(new TLabel(parent, wordWrap, bounds, font));
  }
  // Whether a label breaks its lines at word boundaries.
  static bool WordWrap(const TLabel& label) { return label.WordWrap(); }

  // ---- Forms

  // The top-level window, and the window inside it that holds the controls
  // and moves as the form scrolls.
  static HWND__* Handle(const TForm& form) { return form.Handle(); }
  static HWND__* ClientHandle(const TForm& form) { return form.ClientHandle(); }
  // The control the description names `name`; nullptr when there is none.
  static TWinControl* Control(const TForm& form, std::string_view name) {
    return form.Control(name);
  }
  // The density the form is scaled for, its font and the height of "0" in it.
  static int PixelsPerInch(const TForm& form) { return form.PixelsPerInch(); }
  static HFONT__* Font(const TForm& form) { return form.Font(); }
  static int TextHeight(const TForm& form) { return form.TextHeight(); }
  // Gives the focus to the next control in the tab order after `from`
  // (forward) or before it (TForm::SelectNext).
  static void SelectNext(TForm& form, const TWinControl* from, bool forward) {
    form.SelectNext(from, forward);
  }
  // The form a window belongs to; nullptr for any other window.
  static TForm* FormOf(HWND__* window) { return TForm::Of(window); }

  // ---- The application

  // Handles every message waiting for this thread, then returns.
  static void ProcessMessages(TApplication& application) { application.ProcessMessages(); }
  // The application's hidden window, made at the first call.
  static HWND__* Handle(TApplication& application) { return application.Handle(); }
  // The program's icon in the sizes of the task bar (Icon) and of title bars
  // (SmallIcon); nullptr in a program without it.
  static HICON__* Icon(const TApplication& application) { return application.Icon(); }
  static HICON__* SmallIcon(const TApplication& application) { return application.SmallIcon(); }
};

}  // namespace forms::win32

#endif  // SPEED_FORMS_WIN32_ACCESS_H_
