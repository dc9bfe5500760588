#include "forms/web/button.h"

#include <utility>

namespace forms {

using emscripten::val;

TButton::TButton(const val& parent, const Bounds& bounds, std::string_view caption,
                 std::function<void(const TButton& from, bool forward)> move)
    : TWebControl(parent, "button", "button"), move_(std::move(move)) {
  val element = Element();
  element.set("type", "button");
  SetBounds(bounds);
  SetCaption(caption);
  web::Listen(element, "click", *this, Signal());
  web::Listen(element, "keydown", *this, Signal());
}

std::string TButton::Caption() const { return Element()["textContent"].as<std::string>(); }

void TButton::SetCaption(std::string_view caption) {
  val element = Element();
  element.set("textContent", std::string(caption));
}

void TButton::Click() {
  if (Element()["disabled"].as<bool>()) return;
  RunHandler(OnClick, this);
}

void TButton::HandleEvent(const std::string& type, const val& event) {
  if (type == "click") {
    RunHandler(OnClick, this);
    return;
  }
  const std::string key = event["key"].as<std::string>();
  const bool forward = key == "ArrowRight" || key == "ArrowDown";
  if (!forward && key != "ArrowLeft" && key != "ArrowUp") return;
  if (event["altKey"].as<bool>() || event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>()) {
    return;
  }
  event.call<void>("preventDefault");
  if (move_) move_(*this, forward);
}

}  // namespace forms
