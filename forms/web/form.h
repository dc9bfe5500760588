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

#include "forms/common/description.h"
#include "forms/common/form_building.h"
#include "forms/common/port.h"
#include "forms/web/control.h"
#include "forms/web/listener.h"

namespace forms {

class TForm;

namespace web {

// A TForm's part in the page, a <div>: the form's client area, with its
// controls absolutely placed in it (see TForm), made when the form is built:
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
class Form : public FormImpl, private ControlFactory, private Listener {
 public:
  Form(TForm& form, const FormDescription& description);
  ~Form() override;

  // The form this is the part of.
  TForm& Api() const { return form_; }

  void Load(const FormBindings& bindings) override;
  // Shows the form: the page's title becomes its caption, and the focus goes
  // to the first control in the tab order.
  void Show() override;
  // Hides the form; closing the main form ends the program (TApplication's
  // Terminate).
  void Close() override;
  TObject* FindComponent(std::string_view name) const override;

  // The form's element, which holds the controls.
  const emscripten::val& Element() const { return element_; }
  bool Shown() const;

  // The control the description names `name`; nullptr when there is none.
  web::Control* Control(std::string_view name) const;
  // The control with the keyboard focus; nullptr when none has it.
  web::Control* ActiveControl() const;

  // The CSS font of the form ("15px ..."), and the height of "0" in it.
  const std::string& Font() const { return font_; }
  int TextHeight() const { return textHeight_; }

  // Gives the focus to the next control in the tab order after `from`
  // (forward) or before it, wrapping around; skips hidden ones. From
  // nullptr: the first, or the last.
  void SelectNext(const web::Control* from, bool forward);

 private:
  // The controls, as BuildControls (forms/common/form_building.h) asks.
  TObject* CreateLabel(const NewControl& control, bool autoSize, bool wordWrap) override;
  TObject* CreateEdit(const NewControl& control) override;
  TObject* CreateButton(const NewControl& control, TNotifyEvent onClick) override;
  void SetFocusControl(TObject& label, TObject& control) override;
  void SetTabOrder(std::span<TObject* const> stops) override;
  TObject* Adopt(std::unique_ptr<TObject> control, web::Control& element,
                 const NewControl& description);
  web::Control* ElementOf(const TObject& control) const;

  // Tab and Shift+Tab, which reach the form from any of its controls.
  void HandleEvent(const std::string& type, const emscripten::val& event) override;

  TForm& form_;
  const FormDescription& description_;
  emscripten::val element_;
  emscripten::val abort_;
  std::string font_;
  int textHeight_ = 0;
  std::vector<std::unique_ptr<TObject>> owned_;  // the controls, each with its element
  std::vector<web::Control*> controls_;          // in the description's order
  std::vector<web::Control*> tabOrder_;
};

}  // namespace web
}  // namespace forms

#endif  // SPEED_FORMS_WEB_FORM_H_
