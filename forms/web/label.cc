#include "forms/web/label.h"

#include "forms/web/dom.h"

#include <cmath>
#include <string>

#include "forms/label.h"

namespace forms::web {

using emscripten::val;

Label::Label(TLabel& label, const val& parent, bool wordWrap, int lineHeight, const Bounds& bounds)
    : Control(label, parent, "span", wordWrap ? "label-wrapping" : "label"),
      label_(label),
      wordWrap_(wordWrap),
      lineHeight_(lineHeight) {
  val style = Element()["style"];
  style.set("lineHeight", std::to_string(lineHeight) + "px");
  SetBounds(bounds);
}

void Label::ShowText(std::string_view shown) {
  // Once the form is on the screen, a caption is news for a screen reader,
  // which the page script gives it (forms.js).
  val element = Element();
  val options = val::object();
  options.set("visibilityProperty", true);
  if (element.call<bool>("checkVisibility", options)) {
    val::module_property("formsWebShowLiveText")(element, std::string(shown));
  } else {
    element.set("textContent", std::string(shown));
  }
}

// The page lays the text out in the label itself, freed of its size for the
// measure: the widest line, and the height of all lines, each rounded up to
// whole pixels as the label's bounds are. A form scaled down to fit a
// phone's screen (forms.css) is measured unscaled, as it is laid out.
Size Label::TextSize(int width) const {
  val element = Element();
  val style = element["style"];
  val formStyle = element["parentElement"]["style"];
  const val keptWidth = style["width"];
  const val keptHeight = style["height"];
  const val keptScale = formStyle["scale"];
  style.set("width", wordWrap_ ? std::to_string(width) + "px" : std::string("max-content"));
  style.set("height", "auto");
  formStyle.set("scale", "none");
  const val box = element.call<val>("getBoundingClientRect");
  Size size{static_cast<int>(std::ceil(box["width"].as<double>())),
            static_cast<int>(std::ceil(box["height"].as<double>()))};
  style.set("width", keptWidth);
  style.set("height", keptHeight);
  formStyle.set("scale", keptScale);
  // An empty caption takes one line, as on the desktop.
  if (size.height < lineHeight_) size.height = lineHeight_;
  return size;
}

}  // namespace forms::web
