/*
 * Refuses form descriptions that a port cannot build, and ties a form class's fields and handlers
 * to a description by name. CheckDescription parses the border icons, tests the form's own values,
 * then each control against kControlProperties, and last the names that tab stops and labels refer
 * to. The first failure ends the work, since Refuse throws; BindFields and HandlerNamed report
 * through it too, so their messages have the same shape.
 */
#include "forms/common/description.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace forms {

namespace {

// Which class has which property, for CheckDescription. The generator of
// descriptions keeps the same table for the designer's files
// (CONTROL_PROPERTIES in forms/tools/ui_to_description.py), and
// forms_common_test compares the two. A property counts as set when it holds
// other than ControlDescription's default.
constexpr ControlClass kEveryClass[] = {ControlClass::kLabel, ControlClass::kEdit,
                                        ControlClass::kButton};
// These arrays need static storage: a ControlProperty holds only a span of its classes and owns
// none of them.
constexpr ControlClass kLabelOnly[] = {ControlClass::kLabel};
constexpr ControlClass kButtonOnly[] = {ControlClass::kButton};
// The yardstick for "set": a changed default in the header carries over to the tests below by
// itself.
constexpr ControlDescription kDefault;

// Row order matters. CheckDescription reports the first row that fails, so an edit box with both
// autoSize false and an onClick is refused for AutoSize, and forms_common_test compares the rows
// in sequence.
constexpr ControlProperty kControlProperties[] = {
    {"Bounds", kEveryClass,
     [](const ControlDescription& c) { return c.bounds != kDefault.bounds; }},
    {"Text", kEveryClass, [](const ControlDescription& c) { return c.text != kDefault.text; }},
    {"Visible", kEveryClass,
     [](const ControlDescription& c) { return c.visible != kDefault.visible; }},
    {"AutoSize", kLabelOnly,
     [](const ControlDescription& c) { return c.autoSize != kDefault.autoSize; }},
    {"WordWrap", kLabelOnly,
     [](const ControlDescription& c) { return c.wordWrap != kDefault.wordWrap; }},
    {"OnClick", kButtonOnly,
     [](const ControlDescription& c) { return c.onClick != kDefault.onClick; }},
    {"FocusControl", kLabelOnly,
     [](const ControlDescription& c) { return c.focusControl != kDefault.focusControl; }},
};

// Never returns, so callers may go on as if their condition held: HandlerNamed dereferences its
// iterator right after the check.
[[noreturn]] void Refuse(std::string_view form, std::string_view what) {
  std::string message(form);
  message += ": ";
  message += what;
  throw std::invalid_argument(message);
}

// Strips spaces only, not tabs. For " biMaximize " first is 1 and the last non-space is at 10, so
// 10 characters remain.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

BorderIcons ParseBorderIcons(const FormDescription& form) {
  BorderIcons icons;
  std::string_view rest = form.borderIcons;
  while (!rest.empty()) {
    const auto comma = rest.find(',');
    // Without a comma the count is npos, and substr takes all that is left.
    const std::string_view icon = Trimmed(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    // Empty pieces are skipped, so "", " " and "," ask for no icon and a trailing comma does no
    // harm.
    if (icon.empty()) continue;
    if (icon != "biMaximize") Refuse(form.name, "unknown border icon " + std::string(icon));
    icons.maximize = true;
  }
  return icons;
}

}  // namespace

std::string_view ClassName(ControlClass type) {
  switch (type) {
    case ControlClass::kLabel:
      return "TLabel";
    case ControlClass::kEdit:
      return "TEdit";
    case ControlClass::kButton:
      return "TButton";
  }
  // Reached only by a value outside the enumerators.
  return "TUnknown";
}

bool ControlProperty::Has(ControlClass type) const {
  return std::find(classes.begin(), classes.end(), type) != classes.end();
}

std::span<const ControlProperty> ControlProperties() { return kControlProperties; }

BorderIcons CheckDescription(const FormDescription& form) {
  const BorderIcons icons = ParseBorderIcons(form);
  if (form.color != "clBtnFace") Refuse(form.name, "unknown colour " + std::string(form.color));
  if (form.fontHeight <= 0) Refuse(form.name, "the font height must be positive");
  if (form.pixelsPerInch <= 0) Refuse(form.name, "the design density must be positive");
  if (form.textHeight <= 0) Refuse(form.name, "the text height must be positive");
  std::set<std::string_view> names;
  for (const ControlDescription& control : form.controls) {
    if (!names.insert(control.name).second) {
      Refuse(form.name, "two controls named " + std::string(control.name));
    }
    for (const ControlProperty& property : kControlProperties) {
      if (property.isSet(control) && !property.Has(control.type)) {
        Refuse(form.name, "the control " + std::string(control.name) + " is a " +
                              std::string(ClassName(control.type)) + ", which has no property " +
                              std::string(property.name));
      }
    }
  }
  for (const std::string_view stop : form.tabOrder) {
    if (!names.contains(stop)) Refuse(form.name, "no control named " + std::string(stop));
  }
  // A second pass, because a label may name a control that comes after it; names must be complete
  // first.
  for (const ControlDescription& control : form.controls) {
    if (!control.focusControl.empty() && !names.contains(control.focusControl)) {
      Refuse(form.name, "no control named " + std::string(control.focusControl));
    }
  }
  return icons;
}

// Binds in the order of the Field calls. A refusal part-way leaves the earlier fields filled.
void FormBindings::BindFields(std::string_view form,
                              const std::function<TObject*(std::string_view)>& find) const {
  for (const FieldBinding& field : fields_) {
    TObject* control = find(field.name);
    // Tested before bind, which would also return false for null and so report a wrong class
    // instead of a missing control.
    if (control == nullptr) Refuse(form, "no control named " + field.name);
    if (!field.bind(control)) Refuse(form, "the control " + field.name + " is of another class");
  }
}

// The map's std::less<> lets a string_view be looked up directly. The reference returned points
// into the map, so it must not outlive these bindings.
const TNotifyEvent& FormBindings::HandlerNamed(std::string_view form, std::string_view name) const {
  const auto handler = handlers_.find(name);
  if (handler == handlers_.end()) Refuse(form, "no handler named " + std::string(name));
  return handler->second;
}

}  // namespace forms
