// What the web port's labels, edit boxes and buttons share: one element of
// the page inside a form.
#ifndef SPEED_FORMS_WEB_CONTROL_H_
#define SPEED_FORMS_WEB_CONTROL_H_

#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "forms/common/description.h"
#include "forms/common/object.h"
#include "forms/web/listener.h"

namespace forms::web {

// The base of the web port's controls. Owns one element, absolutely placed
// in its form's client area; the element leaves the page with the object,
// and with it every event listener the control added (Listen with Signal()).
// It is the implementation of one control of the API (Label, Edit, Button).
class Control : protected Listener {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // The control of the API this is the implementation of.
  TObject& Api() const { return api_; }

  // The element.
  const emscripten::val& Element() const { return element_; }

  // The control's name in its form, and its element's id: the form's name,
  // "-" and the control's name, unique in the page as long as form classes
  // are.
  const std::string& Name() const { return name_; }
  void SetName(std::string_view form, std::string_view name);

  // Place and size within the form's client area, in CSS pixels.
  Bounds BoundsRect() const;
  void SetBounds(const Bounds& bounds);

  bool Visible() const;
  void SetVisible(bool visible);
  // Whether the control has the keyboard focus, and gives it to it.
  bool Focused() const;
  void SetFocus();

 protected:
  // The part of `api` over a new element of `tag`, of the class
  // "forms-<kind>" that the port's style sheet (forms.css) draws, inside
  // `parent`.
  Control(TObject& api, const emscripten::val& parent, const char* tag, const char* kind);

  // What aborts the control's listeners when it goes.
  emscripten::val Signal() const { return abort_["signal"]; }

  void HandleEvent(const std::string& /*type*/, const emscripten::val& /*event*/) override {}

 private:
  TObject& api_;
  emscripten::val element_;
  emscripten::val abort_;
  std::string name_;
};

}  // namespace forms::web

#endif  // SPEED_FORMS_WEB_CONTROL_H_
