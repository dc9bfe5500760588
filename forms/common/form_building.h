// How a form's controls come into being, the same on every port: one walk
// over the form's description, which makes each control through the port's
// ControlFactory and binds what the form class published.
#ifndef SPEED_FORMS_COMMON_FORM_BUILDING_H_
#define SPEED_FORMS_COMMON_FORM_BUILDING_H_

#include <span>
#include <string_view>

#include "forms/common/description.h"
#include "forms/common/handler.h"
#include "forms/common/object.h"

namespace forms {

// What every control is made with, as BuildControls works it out from the
// control's description.
struct NewControl {
  std::string_view name;
  Bounds bounds;          // placed for the screen (PlacedBounds)
  std::string_view text;  // a label's or button's caption, an edit box's text
  bool visible = true;    // false: made hidden
};

// What a port does for BuildControls: makes the controls in the form's
// client area, and owns them. Each Create... returns the control it made.
class ControlFactory {
 public:
  // A label: placed, then captioned. With `autoSize` it then fits its size
  // to the caption (TLabel); with `wordWrap` it breaks lines at words.
  virtual TObject* CreateLabel(const NewControl& control, bool autoSize, bool wordWrap) = 0;
  // An edit box; its height is the font's (EditHeight), not the bounds'.
  virtual TObject* CreateEdit(const NewControl& control) = 0;
  // A push button that runs `onClick` (which may be empty) when clicked.
  virtual TObject* CreateButton(const NewControl& control, TNotifyEvent onClick) = 0;
  // `label`, made by CreateLabel, names `control` (its focus control) for
  // the keyboard and for screen readers.
  virtual void SetFocusControl(TObject& label, TObject& control) = 0;
  // The controls that take the focus, in the order Tab visits them.
  virtual void SetTabOrder(std::span<TObject* const> stops) = 0;

 protected:
  ControlFactory() = default;
  virtual ~ControlFactory() = default;
  ControlFactory(const ControlFactory&) = default;
  ControlFactory& operator=(const ControlFactory&) = default;
};

// Makes the controls of `form` through `port`, in the description's order,
// each at its designed bounds placed for a screen where the height of "0" in
// the form's font is `textHeight` (PlacedBounds), with its text and
// visibility; a button with the handler its OnClick names. Then gives each
// label its focus control, sets the tab order, and fills the fields that
// `bindings` asks for. Expects a description that CheckDescription accepts.
// Throws std::invalid_argument, naming the form, for a handler or field that
// the form class does not publish, or a field of another class.
void BuildControls(const FormDescription& form, const FormBindings& bindings, int textHeight,
                   ControlFactory& port);

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_FORM_BUILDING_H_
