#include "forms/web/button.h"

#include "forms/web/dom.h"

#include <optional>
#include <utility>

#include "forms/button.h"
#include "forms/web/keys.h"

namespace forms::web {

using emscripten::val;

Button::Button(TButton& button, const val& parent, const Bounds& bounds, std::string_view caption,
               std::function<void(const Button& from, bool forward)> move)
    : Control(button, parent, "button", "button"), button_(button), move_(std::move(move)) {
  val element = Element();
  element.set("type", "button");
  SetBounds(bounds);
  SetCaption(caption);
  web::Listen(element, "click", *this, Signal());
  web::Listen(element, "keydown", *this, Signal());
}

std::string Button::Caption() const { return Element()["textContent"].as<std::string>(); }

void Button::SetCaption(std::string_view caption) {
  val element = Element();
  element.set("textContent", std::string(caption));
}

void Button::Click() {
  if (Element()["disabled"].as<bool>()) return;
  RunHandler(button_.OnClick, &button_);
}

// The keys as the library's table says (forms/common/keys.h): Enter presses
// the button here rather than by the browser's own activation, so that the
// same rule holds on every port; Space is the browser's.
void Button::HandleEvent(const std::string& type, const val& event) {
  if (type == "click") {
    RunHandler(button_.OnClick, &button_);
    return;
  }
  const std::optional<Key> key = FormKey(event);
  if (!key) return;
  const KeyAction action = KeyActionOf(KeyTarget::kButton, *key);
  switch (action) {
    case KeyAction::kNative:
      return;
    case KeyAction::kNothing:
      event.call<void>("preventDefault");
      return;
    case KeyAction::kClick:
      event.call<void>("preventDefault");
      Click();
      return;
    case KeyAction::kFocusNext:
    case KeyAction::kFocusPrevious:
      event.call<void>("preventDefault");
      if (move_) move_(*this, action == KeyAction::kFocusNext);
      return;
  }
}

}  // namespace forms::web
