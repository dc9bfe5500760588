// What the web port's sources share: the page's document, the events of its
// elements, and a control's place on the page. Port only: nothing here is
// part of the API (forms/*.h).
#ifndef SPEED_FORMS_WEB_DOM_H_
#define SPEED_FORMS_WEB_DOM_H_

#include <emscripten/val.h>

#include <string>

#include "forms/common/description.h"
#include "forms/web/listener.h"

namespace forms::web {

// Makes `listener` hear every `type` event that reaches `element`, until
// `signal` (an AbortSignal) aborts: its owner aborts it before `listener`
// goes, so that no event reaches a listener that is gone.
void Listen(const emscripten::val& element, const char* type, Listener& listener,
            const emscripten::val& signal);

// The page's document, and a new element of `tag` in it.
emscripten::val Document();
emscripten::val NewElement(const char* tag);

// Places `element` at `bounds` (CSS pixels) within its positioned parent.
void PlaceElement(const emscripten::val& element, const Bounds& bounds);

// The place and size `element` was given by PlaceElement.
Bounds PlacedBounds(const emscripten::val& element);

// Whether `element` is the document's focused element.
bool HasFocus(const emscripten::val& element);

}  // namespace forms::web

#endif  // SPEED_FORMS_WEB_DOM_H_
