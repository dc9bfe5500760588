/*
 * Keeps a one-line text box in an <input>, whose value is the only copy of the text. The
 * constructor sets up the element before it starts listening; HandleEvent then steers focus, keys
 * and pasting, while ordinary typing is left to the browser.
 */
#include "forms/web/edit.h"

#include "forms/web/dom.h"

#include <algorithm>
#include <optional>
#include <string>

#include "forms/edit.h"
#include "forms/web/keys.h"

namespace forms::web {

using emscripten::val;

Edit::Edit(TEdit& edit, const val& parent, const Bounds& bounds, int textHeight,
           std::string_view text)
    : Control(edit, parent, "input", "edit"), edit_(edit) {
  val element = Element();
  element.set("type", "text");
  element.set("maxLength", kMaxLength);
  element.set("spellcheck", false);
  element.set("autocomplete", "off");
  // The height in bounds is ignored: it follows from the text height alone.
  SetBounds({bounds.left, bounds.top, bounds.width, EditHeight(textHeight)});
  SetText(text);
  for (const char* type : {"mousedown", "focus", "paste", "keydown"}) {
    web::Listen(element, type, *this, Signal());
  }
}

std::string Edit::Text() const { return Element()["value"].as<std::string>(); }

void Edit::SetText(std::string_view text) {
  val element = Element();
  element.set("value", std::string(text));
}

void Edit::HandleEvent(const std::string& type, const val& event) {
  if (type == "mousedown") {
    clicked_ = true;
  } else if (type == "focus") {
    // The browser sends mousedown before the focus it causes, so clicked_ already tells how the
    // focus came.
    if (SelectsAllOnFocus(clicked_)) Element().call<void>("select");
    clicked_ = false;
  } else if (type == "paste") {
    Paste(event);
  } else if (type == "keydown") {
    // The keys as the library's table says (forms/common/keys.h).
    const std::optional<Key> key = FormKey(event);
    if (key && KeyActionOf(KeyTarget::kEditBox, *key) == KeyAction::kNothing) {
      event.call<void>("preventDefault");
    }
  }
}

// The pasted text up to its first line break replaces the selection, as far
// as the box's limit allows; the browser's own paste would have joined the
// lines into one.
void Edit::Paste(const val& event) {
  const val data = event["clipboardData"];
  // With no clipboard data to read, the browser's own paste goes ahead, as its default is not yet
  // prevented.
  if (data.isNull() || data.isUndefined()) return;
  event.call<void>("preventDefault");
  const std::u16string pasted = data.call<val>("getData", val("text/plain")).as<std::u16string>();
  std::u16string_view line = FirstLine(std::u16string_view(pasted));
  val element = Element();
  const int start = element["selectionStart"].as<int>();
  const int end = element["selectionEnd"].as<int>();
  // The selection is about to be replaced, so it does not count: 32760 characters with 10 selected
  // keep 32750, leaving room for 17.
  const int kept = element["value"]["length"].as<int>() - (end - start);
  // A value set by the program may exceed the limit; without max, the negative room would become a
  // huge size_t.
  line = line.substr(0, static_cast<std::size_t>(std::max(0, kMaxLength - kept)));
  element.call<void>("setRangeText", val(std::u16string(line)), start, end, val("end"));
}

}  // namespace forms::web
