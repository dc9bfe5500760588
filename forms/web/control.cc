/*
 * Ties one page element to one control object: the constructor creates the element under its
 * parent, and the destructor removes it. Place, visibility and focus are read from the page each
 * time, so no copy here can fall out of step.
 */
#include "forms/web/control.h"

#include "forms/web/dom.h"

namespace forms::web {

using emscripten::val;

Control::Control(TObject& api, const val& parent, const char* tag, const char* kind)
    : api_(api), element_(NewElement(tag)), abort_(val::global("AbortController").new_()) {
  element_["classList"].call<void>("add", std::string("forms-") + kind);
  parent.call<void>("appendChild", element_);
}

Bounds Control::BoundsRect() const { return PlacedBounds(element_); }

void Control::SetBounds(const Bounds& bounds) { PlaceElement(element_, bounds); }

bool Control::Focused() const { return HasFocus(element_); }

Control::~Control() {
  // The listeners registered with this signal hold the object's address, so they must end with it.
  abort_.call<void>("abort");
  element_.call<void>("remove");
}

void Control::SetName(std::string_view form, std::string_view name) {
  name_ = name;
  element_.set("id", std::string(form) + "-" + name_);
}

bool Control::Visible() const { return !element_["hidden"].as<bool>(); }

void Control::SetVisible(bool visible) { element_.set("hidden", !visible); }

void Control::SetFocus() { element_.call<void>("focus"); }

}  // namespace forms::web
