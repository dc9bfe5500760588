/*
 * Builds an error dialog out of DOM elements and hands it to the page script to open. ShowErrorBox
 * assembles heading, icon, message and button off the page, attaches the finished dialog to the
 * body, then passes the dialog and its button to the script. Nothing here waits for an answer, so
 * the caller continues while the box is open.
 */
#include "forms/error_box.h"

#include <emscripten/val.h>

#include <string>

#include "forms/web/dom.h"
#include "forms/web/form.h"

namespace forms {

namespace {

using emscripten::val;

constexpr const char* kSvg = "http://www.w3.org/2000/svg";

// SVG elements must be created in the SVG namespace: createElement would give unknown HTML
// elements that draw nothing.
val NewSvgElement(const char* tag,
                  std::initializer_list<std::pair<const char*, const char*>> attributes) {
  val element = web::Document().call<val>("createElementNS", val(kSvg), val(tag));
  for (const auto& [name, value] : attributes) {
    element.call<void>("setAttribute", val(name), val(value));
  }
  return element;
}

// The stop icon: a white cross on a red disc, drawn rather than fetched.
val StopIcon() {
  // Drawn in a 32 by 32 grid: a radius of 15 around (16, 16) leaves one unit at each edge for the
  // outline.
  val icon = NewSvgElement("svg", {{"class", "forms-error-icon"},
                                   {"viewBox", "0 0 32 32"},
                                   {"width", "32"},
                                   {"height", "32"},
                                   {"aria-hidden", "true"}});
  icon.call<void>(
      "appendChild",
      NewSvgElement(
          "circle",
          {{"cx", "16"}, {"cy", "16"}, {"r", "15"}, {"fill", "#d32f2f"}, {"stroke", "#8e0000"}}));
  // Appended after the disc because SVG paints in document order; the strokes run from 10 to 22,
  // centred on 16.
  icon.call<void>("appendChild", NewSvgElement("path", {{"d", "M10 10 L22 22 M22 10 L10 22"},
                                                        {"stroke", "#ffffff"},
                                                        {"stroke-width", "3.5"},
                                                        {"stroke-linecap", "round"}}));
  return icon;
}

// The kind completes the style class, so "title" gives "forms-error-title"; an empty id leaves the
// attribute off.
val NewPart(const char* tag, const char* kind, const std::string& id) {
  val part = web::NewElement(tag);
  part["classList"].call<void>("add", std::string("forms-error-") + kind);
  if (!id.empty()) part.set("id", id);
  return part;
}

}  // namespace

void ShowErrorBox(std::string_view title, std::string_view text, TForm* /*owner*/) {
  const val document = web::Document();
  // Ids unique in the page, even over a box that is still open.
  const std::string id =
      "forms-error-box-" +
      std::to_string(document.call<val>("querySelectorAll", val("dialog"))["length"].as<int>());
  val dialog = NewPart("dialog", "box", id);
  dialog.call<void>("setAttribute", val("role"), val("dialog"));
  // Must match the heading's id below, from which the dialog takes its accessible name.
  dialog.call<void>("setAttribute", val("aria-labelledby"), val(id + "-title"));

  val heading = NewPart("div", "title", id + "-title");
  heading.set("textContent", std::string(title));
  val body = NewPart("div", "body", "");
  val message = NewPart("div", "text", id + "-text");
  message.set("textContent", std::string(text));
  body.call<void>("appendChild", StopIcon());
  body.call<void>("appendChild", message);
  val buttons = NewPart("div", "buttons", "");
  val ok = NewPart("button", "ok", "");
  ok.set("type", "button");
  ok.set("textContent", "OK");
  buttons.call<void>("appendChild", ok);
  dialog.call<void>("appendChild", heading);
  dialog.call<void>("appendChild", body);
  dialog.call<void>("appendChild", buttons);
  // The dialog has to be in the document before the script runs, since showModal throws on a
  // detached one.
  document["body"].call<void>("appendChild", dialog);
  // Closing it, and the focus given back, are the page script's
  // (forms.js): the box outlives this call and holds nothing of the
  // program's.
  val::module_property("formsWebShowModal")(dialog, ok);
}

}  // namespace forms
