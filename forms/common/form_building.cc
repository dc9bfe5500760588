/*
 * Creates a form's controls through a port's factory, then links them by name. Controls are made
 * in description order and recorded in a map; focus controls, tab order and the form class's
 * fields come afterwards, since they may refer to any control.
 */
#include "forms/common/form_building.h"

#include <map>
#include <vector>

#include "forms/common/scaling.h"

namespace forms {

void BuildControls(const FormDescription& form, const FormBindings& bindings, int textHeight,
                   ControlFactory& port) {
  // Keys are views of the description's strings, and the pointers are not owned here.
  std::map<std::string_view, TObject*> made;
  for (const ControlDescription& control : form.controls) {
    const NewControl placed{control.name, PlacedBounds(form, control.bounds, textHeight),
                            control.text, control.visible};
    TObject* object = nullptr;
    switch (control.type) {
      case ControlClass::kLabel:
        object = port.CreateLabel(placed, control.autoSize, control.wordWrap);
        break;
      case ControlClass::kEdit:
        object = port.CreateEdit(placed);
        break;
      case ControlClass::kButton:
        object = port.CreateButton(placed, control.onClick.empty()
                                               ? TNotifyEvent()
                                               : bindings.HandlerNamed(form.name, control.onClick));
        break;
    }
    made.emplace(control.name, object);
  }
  for (const ControlDescription& control : form.controls) {
    if (!control.focusControl.empty()) {
      port.SetFocusControl(*made.at(control.name), *made.at(control.focusControl));
    }
  }
  std::vector<TObject*> stops;
  // at() throws std::out_of_range for a name without a control, so names must already agree, as
  // CheckDescription ensures.
  for (const std::string_view name : form.tabOrder) stops.push_back(made.at(name));
  port.SetTabOrder(stops);
  bindings.BindFields(form.name, [&made](std::string_view name) -> TObject* {
    const auto found = made.find(name);
    return found != made.end() ? found->second : nullptr;
  });
}

}  // namespace forms
