// TForm on the web: a form as a block of the page holding its controls at
// fixed places, scrolling when the browser's window is too small for it.
#ifndef SPEED_FORMS_WEB_FORM_H_
#define SPEED_FORMS_WEB_FORM_H_

#include <emscripten/val.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/common/custom_form.h"
#include "forms/common/description.h"
#include "forms/common/form_building.h"
#include "forms/common/form_creation.h"
#include "forms/web/control.h"
#include "forms/web/listener.h"

namespace forms {

// The API (forms/api.h, FormApi) over a <div> of the page: the form's client
// area, with its controls absolutely placed in it.
//
// A form is built from its description (see description.h) by CreateForm:
// the derived class's constructor publishes its fields and handlers, then the
// form makes its element and the controls:
//
//   - the page is the window: the caption is its title (document.title) while
//     the form is shown, and the client area has the size the design's
//     window gave it, its frame less the design's borders and title bar, in
//     CSS pixels (which the browser scales to the screen's density and the
//     user's zoom, so the form is designed for 96 dots per inch);
//   - it has the button-face colour;
//   - the form's font, which every control uses, is the description's at its
//     character height, or its metric twin (MetricTwin) where the device
//     lacks it, which the page carries as a web font (forms.css); then, if
//     the height of "0" in it differs from the description's text height,
//     every control's edges are scaled by the ratio of the two heights;
//   - when the browser's window is smaller than the form, the form scrolls
//     within it;
//   - Tab and Shift+Tab move the focus along the tab order, wrapping, rather
//     than into the browser's own controls; the control that had the focus
//     gets it back when the page is active again (the browser's own).
class TForm : public TCustomForm, private ControlFactory, private web::Listener {
 public:
  ~TForm() override;

  // Shows the form: the page's title becomes its caption, and the focus goes
  // to the first control in the tab order.
  void Show();
  // Hides the form; closing the main form ends the program (TApplication's
  // Terminate).
  void Close();

  // The control the description names `name`; nullptr when there is none.
  TObject* FindComponent(std::string_view name) const { return Control(name); }

 private:
  // What follows is the port's own: its controls and its error box use it.
  friend class TApplication;
  friend class TButton;
  friend void ShowErrorBox(std::string_view title, std::string_view text, TForm* owner);

  // The form's element, which holds the controls.
  const emscripten::val& Element() const { return element_; }
  bool Shown() const;

  // The control the description names `name`; nullptr when there is none.
  TWebControl* Control(std::string_view name) const;
  // The control with the keyboard focus; nullptr when none has it.
  TWebControl* ActiveControl() const;

  // The CSS font of the form ("15px ..."), and the height of "0" in it.
  const std::string& Font() const { return font_; }
  int TextHeight() const { return textHeight_; }

  // Gives the focus to the next control in the tab order after `from`
  // (forward) or before it, wrapping around; skips hidden ones. From
  // nullptr: the first, or the last.
  void SelectNext(const TWebControl* from, bool forward);

 protected:
  TForm(const FormKey& key, const FormDescription& description);

 private:
  template <class Form, class... Arguments>
  friend std::unique_ptr<Form> CreateForm(Arguments&&... arguments);

  void Load();
  // The controls, as BuildControls (forms/common/form_building.h) asks.
  TObject* CreateLabel(const NewControl& control, bool autoSize, bool wordWrap) override;
  TObject* CreateEdit(const NewControl& control) override;
  TObject* CreateButton(const NewControl& control, TNotifyEvent onClick) override;
  void SetFocusControl(TObject& label, TObject& control) override;
  void SetTabOrder(std::span<TObject* const> stops) override;
  TWebControl* Adopt(std::unique_ptr<TWebControl> control, const NewControl& description);

  // Tab and Shift+Tab, which reach the form from any of its controls.
  void HandleEvent(const std::string& type, const emscripten::val& event) override;

  emscripten::val element_;
  emscripten::val abort_;
  std::string font_;
  int textHeight_ = 0;
  std::vector<std::unique_ptr<TWebControl>> controls_;  // in the description's order
  std::vector<TWebControl*> tabOrder_;
};

}  // namespace forms

#endif  // SPEED_FORMS_WEB_FORM_H_
