/*
 * Carries events from the page's script into C++ and places elements through their inline styles.
 * Listen hands the script a listener's address as a number; the script passes it back to Dispatch,
 * which turns it into a pointer again and calls HandleEvent.
 */
#include "forms/web/dom.h"

#include <emscripten/bind.h>

#include <cstdint>
#include <string>

#include "forms/common/handler.h"

namespace forms::web {

namespace {

using emscripten::val;

// Every DOM event a control listens to enters the program here, from the
// page's script (forms.js), with the listener's address it was given.
void Dispatch(std::uintptr_t listener, val event) {
  // The listener runs inside RunHandler, as the controls' own OnClick handlers do; there is no
  // sender to name, hence nullptr.
  RunHandler(
      [listener, &event](TObject* /*Sender*/) {
        reinterpret_cast<Listener*>(listener)->HandleEvent(event["type"].as<std::string>(), event);
      },
      nullptr);
}

int Pixels(const val& element, const char* property) {
  const std::string text = element["style"][property].as<std::string>();
  // std::stoi stops at the first non-digit, so "120px" gives 120; a property never set reads as an
  // empty string, on which stoi would throw, and counts as 0.
  return text.empty() ? 0 : std::stoi(text);
}

}  // namespace

EMSCRIPTEN_BINDINGS(forms_web_dom) { emscripten::function("formsWebDispatch", &Dispatch); }

void Listen(const val& element, const char* type, Listener& listener, const val& signal) {
  val::module_property("formsWebListen")(element, val(type),
                                         val(reinterpret_cast<std::uintptr_t>(&listener)), signal);
}

val Document() { return val::global("document"); }

val NewElement(const char* tag) { return Document().call<val>("createElement", val(tag)); }

void PlaceElement(const val& element, const Bounds& bounds) {
  val style = element["style"];
  style.set("left", std::to_string(bounds.left) + "px");
  style.set("top", std::to_string(bounds.top) + "px");
  style.set("width", std::to_string(bounds.width) + "px");
  style.set("height", std::to_string(bounds.height) + "px");
}

Bounds PlacedBounds(const val& element) {
  return {Pixels(element, "left"), Pixels(element, "top"), Pixels(element, "width"),
          Pixels(element, "height")};
}

bool HasFocus(const val& element) { return Document()["activeElement"].strictlyEquals(element); }

}  // namespace forms::web
