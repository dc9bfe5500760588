// What hears the events of the page's elements: the base of the web port's
// forms and controls (forms/web/dom.h makes it listen).
#ifndef SPEED_FORMS_WEB_LISTENER_H_
#define SPEED_FORMS_WEB_LISTENER_H_

#include <emscripten/val.h>

#include <string>

namespace forms::web {

// What hears the events of the elements it listens to (Listen).
class Listener {
 public:
  // `event` (a DOM Event) of `type` ("click", "keydown"...) arrived. Runs
  // inside RunHandler, the library's one guard: an error that leaves it goes
  // to the error box, never into the browser's event dispatch.
  virtual void HandleEvent(const std::string& type, const emscripten::val& event) = 0;

 protected:
  Listener() = default;
  ~Listener() = default;
  Listener(const Listener&) = default;
  Listener& operator=(const Listener&) = default;
};

}  // namespace forms::web

#endif  // SPEED_FORMS_WEB_LISTENER_H_
