// A form's description: the window and its controls, with their places,
// sizes, texts and the handlers bound to their events, as the form designer
// left them. A build step turns the designer's file (a Qt Designer .ui whose
// controls are TLabel, TEdit and TButton) into one constant of these types,
// which every port builds its window from; see forms/tools/ui_to_description.py.
#ifndef SPEED_FORMS_COMMON_DESCRIPTION_H_
#define SPEED_FORMS_COMMON_DESCRIPTION_H_

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/common/handler.h"
#include "forms/common/object.h"

namespace forms {

// A rectangle in pixels: left and top edges, width and height.
struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool operator==(const Bounds&) const = default;
};

// A width and a height in pixels.
struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

enum class ControlClass { kLabel, kEdit, kButton };

// The class's name in the form designer: "TLabel", "TEdit" or "TButton".
std::string_view ClassName(ControlClass type);

// One control, in the order the form creates them. Places are within the
// form's client area, at the design density.
struct ControlDescription {
  ControlClass type = ControlClass::kLabel;
  std::string_view name = {};
  Bounds bounds = {};
  std::string_view text = {};          // a label's or button's caption, an edit box's text
  bool visible = true;                 // false: created hidden
  bool autoSize = true;                // labels: fit the size to the caption
  bool wordWrap = false;               // labels: break lines at word boundaries
  std::string_view onClick = {};       // buttons: the name of the form's click handler
  std::string_view focusControl = {};  // labels: the control the label names
};

// A property a control's description can set, and the classes that have it.
// Its name is that of ControlDescription's member, capitalised.
struct ControlProperty {
  std::string_view name;
  std::span<const ControlClass> classes;
  // Whether `control` sets the property: holds other than the default.
  bool (*isSet)(const ControlDescription& control);

  bool Has(ControlClass type) const;
};

// Every property of ControlDescription, in the order of its members: which
// class has which. The generator of descriptions
// (forms/tools/ui_to_description.py) states the same table for the designer's
// files, and forms_common_test compares the two.
std::span<const ControlProperty> ControlProperties();

// The window. Strings are UTF-8.
struct FormDescription {
  std::string_view name = {};         // the form class, e.g. "TForm1"
  std::string_view caption = {};      // the title bar's text
  Bounds frame = {};                  // the outer frame on the screen
  std::string_view borderIcons = {};  // "biMaximize", or empty
  std::string_view color = {};        // "clBtnFace"
  std::string_view fontName = {};
  int fontHeight = 0;      // character height in pixels at the design density
  int pixelsPerInch = 96;  // the design density
  int textHeight = 0;      // the height of "0" in the form's font there
  std::span<const ControlDescription> controls = {};
  std::span<const std::string_view> tabOrder = {};  // names of the controls that take the focus
};

// The title-bar buttons a description asks for.
struct BorderIcons {
  bool maximize = false;
  bool operator==(const BorderIcons&) const = default;
};

// Checks what a port cannot build: a colour other than clBtnFace, a border
// icon other than biMaximize, a font height, density or text height that is
// not positive, two controls of one name, a control that sets a property its
// class does not have (ControlProperties), and a tab stop or a label's focus
// control that names no control. Throws std::invalid_argument whose message
// starts with the form's name. Returns the border icons.
BorderIcons CheckDescription(const FormDescription& form);

// What a form class publishes to its description: its handlers by name, and
// its fields, each filled with the control of that name. A port's form
// builds the controls, then calls BindFields and HandlerNamed.
class FormBindings {
 public:
  void Handler(std::string_view name, TNotifyEvent handler) {
    handlers_.insert_or_assign(std::string(name), std::move(handler));
  }

  // `field` receives the control named `name`, which must be of class Control.
  template <class Control>
  void Field(std::string_view name, Control*& field) {
    fields_.push_back({std::string(name), [&field](TObject* control) {
                         field = dynamic_cast<Control*>(control);
                         return field != nullptr;
                       }});
  }

  // Fills every field with the control `find` gives for its name. Throws
  // std::invalid_argument, naming `form`, for a field whose control is
  // missing or of another class.
  void BindFields(std::string_view form,
                  const std::function<TObject*(std::string_view)>& find) const;

  // The handler published as `name`. Throws std::invalid_argument, naming
  // `form`, when there is none.
  const TNotifyEvent& HandlerNamed(std::string_view form, std::string_view name) const;

 private:
  struct FieldBinding {
    std::string name;
    std::function<bool(TObject*)> bind;
  };

  std::map<std::string, TNotifyEvent, std::less<>> handlers_;
  std::vector<FieldBinding> fields_;
};

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_DESCRIPTION_H_
