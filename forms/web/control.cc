#include "forms/web/control.h"

#include "forms/web/dom.h"

namespace forms {

using emscripten::val;

TWebControl::TWebControl(const val& parent, const char* tag, const char* kind)
    : element_(web::NewElement(tag)), abort_(val::global("AbortController").new_()) {
  element_["classList"].call<void>("add", std::string("forms-") + kind);
  parent.call<void>("appendChild", element_);
}

Bounds TWebControl::BoundsRect() const { return web::PlacedBounds(element_); }

void TWebControl::SetBounds(const Bounds& bounds) { web::PlaceElement(element_, bounds); }

bool TWebControl::Focused() const { return web::HasFocus(element_); }

TWebControl::~TWebControl() {
  abort_.call<void>("abort");
  element_.call<void>("remove");
}

void TWebControl::SetName(std::string_view form, std::string_view name) {
  name_ = name;
  element_.set("id", std::string(form) + "-" + name_);
}

bool TWebControl::Visible() const { return !element_["hidden"].as<bool>(); }

void TWebControl::SetVisible(bool visible) { element_.set("hidden", !visible); }

void TWebControl::SetFocus() { element_.call<void>("focus"); }

}  // namespace forms
