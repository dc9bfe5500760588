#include "forms/web/form.h"

#include "forms/web/dom.h"

#include <cmath>
#include <utility>

#include "forms/application.h"
#include "forms/button.h"
#include "forms/common/fonts.h"
#include "forms/common/keys.h"
#include "forms/common/scaling.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/web/application.h"
#include "forms/web/button.h"
#include "forms/web/edit.h"
#include "forms/web/label.h"

namespace forms::web {

namespace {

using emscripten::val;

// A CSS pixel is a ninety-sixth of an inch, whatever the screen: the
// browser maps it to the screen's density and the user's zoom.
constexpr int kCssPixelsPerInch = 96;

// The design's window was a sizeable one with borders of 4 pixels and a
// title bar of 30: its frame less these is the client area it was designed
// with (Qt Designer's geometry of the form).
constexpr int kDesignBorder = 4;
constexpr int kDesignTitleBar = 30;

// The CSS font families of a form: its own, then its metric twin, which
// the page carries as a web font (forms.css), for a device without it.
std::string CssFamilies(std::string_view family) {
  std::string families = "\"" + std::string(family) + "\"";
  const std::string_view twin = MetricTwin(family);
  if (!twin.empty()) families += ", \"" + std::string(twin) + "\"";
  return families;
}

// The height of "0" at `pixels` in `families` as a system measures a line of
// text: the font's ascent and descent, rounded once as a whole. The page
// rounds each of them to whole pixels at the size asked for (15 pixels of
// Times New Roman: 13 and 3, where the two are 16.6 together, which Windows
// and Qt take as 17), so they are read at a size where rounding loses nothing
// and scaled down.
int MeasureTextHeight(const std::string& families, int pixels) {
  constexpr int kMeasuredPixels = 1000;
  val context = NewElement("canvas").call<val>("getContext", val("2d"), val::object());
  context.set("font", std::to_string(kMeasuredPixels) + "px " + families);
  const val metrics = context.call<val>("measureText", val("0"));
  const double height = metrics["fontBoundingBoxAscent"].as<double>() +
                        metrics["fontBoundingBoxDescent"].as<double>();
  return static_cast<int>(std::lround(height * pixels / kMeasuredPixels));
}

}  // namespace

Form::Form(TForm& form, const FormDescription& description)
    : form_(form),
      description_(description),
      element_(NewElement("div")),
      abort_(val::global("AbortController").new_()) {
  element_["classList"].call<void>("add", val("forms-form"), val("forms-hidden"));
  Document()["body"].call<void>("appendChild", element_);
  Listen(element_, "keydown", *this, abort_["signal"]);
}

Form::~Form() {
  abort_.call<void>("abort");
  controls_.clear();
  owned_.clear();
  element_.call<void>("remove");
}

void Form::Load(const FormBindings& bindings) {
  CheckDescription(description_);
  const FormDescription& form = description_;
  element_.set("id", std::string(form.name));
  const std::string families = CssFamilies(form.fontName);
  const int pixels = FontPixelHeight(form, kCssPixelsPerInch);
  font_ = std::to_string(pixels) + "px " + families;
  val style = element_["style"];
  style.set("font", font_);
  const std::string width = std::to_string(form.frame.width - 2 * kDesignBorder) + "px";
  const std::string height =
      std::to_string(form.frame.height - kDesignBorder - kDesignTitleBar) + "px";
  style.set("width", width);
  style.set("height", height);
  // The size once more for the style sheet, which scales a form down to fit
  // a phone's screen (forms.css).
  style.call<void>("setProperty", val("--forms-width"), val(width));
  style.call<void>("setProperty", val("--forms-height"), val(height));
  // The font first: no control is ever measured in a font it will not keep.
  textHeight_ = MeasureTextHeight(families, pixels);
  BuildControls(form, bindings, textHeight_, *this);
}

bool Form::Shown() const {
  return !element_["classList"].call<bool>("contains", val("forms-hidden"));
}

void Form::Show() {
  Document().set("title", std::string(description_.caption));
  // The page's first view of this form, if it has one, goes in the same
  // frame as the form comes: one of them is on the screen at any time, and
  // never two sets of controls for a screen reader.
  const val firstView = Document().call<val>(
      "querySelector", "[data-forms-first-view=\"" + std::string(description_.name) + "\"]");
  if (!firstView.isNull()) firstView.call<void>("remove");
  element_["classList"].call<void>("remove", val("forms-hidden"));
  if (ActiveControl() == nullptr) SelectNext(nullptr, true);
}

void Form::Close() {
  element_["classList"].call<void>("add", val("forms-hidden"));
  if (forms::Application != nullptr && forms::Application->MainForm() == &form_) {
    forms::Application->Terminate();
  }
}

TObject* Form::CreateLabel(const NewControl& control, bool autoSize, bool wordWrap) {
  auto [label, element] =
      Internal::Make<TLabel, Label>(element_, wordWrap, textHeight_, control.bounds);
  TLabel& made = *label;
  made.SetAutoSize(autoSize);
  Adopt(std::move(label), *element, control);
  made.SetCaption(control.text);
  return &made;
}

TObject* Form::CreateEdit(const NewControl& control) {
  auto [edit, element] =
      Internal::Make<TEdit, Edit>(element_, control.bounds, textHeight_, control.text);
  return Adopt(std::move(edit), *element, control);
}

TObject* Form::CreateButton(const NewControl& control, TNotifyEvent onClick) {
  auto [button, element] = Internal::Make<TButton, Button>(
      element_, control.bounds, control.text,
      [this](const Button& from, bool forward) { SelectNext(&from, forward); });
  button->OnClick = std::move(onClick);
  return Adopt(std::move(button), *element, control);
}

// What every control takes once made: its name and its visibility; the form
// keeps it.
TObject* Form::Adopt(std::unique_ptr<TObject> control, web::Control& element,
                     const NewControl& description) {
  element.SetName(description_.name, description.name);
  element.SetVisible(description.visible);
  controls_.push_back(&element);
  owned_.push_back(std::move(control));
  return owned_.back().get();
}

web::Control* Form::ElementOf(const TObject& control) const {
  for (web::Control* element : controls_) {
    if (&element->Api() == &control) return element;
  }
  return nullptr;
}

// The label names its control for screen readers.
void Form::SetFocusControl(TObject& label, TObject& control) {
  ElementOf(control)->Element().call<void>("setAttribute", val("aria-labelledby"),
                                           val(ElementOf(label)->Element()["id"]));
}

void Form::SetTabOrder(std::span<TObject* const> stops) {
  tabOrder_.clear();
  for (TObject* stop : stops) tabOrder_.push_back(ElementOf(*stop));
  // The browser's own Tab order follows the form's, for a screen reader's
  // own navigation too.
  for (const web::Control* control : tabOrder_) {
    val element = control->Element();
    element.set("tabIndex", 0);
  }
}

web::Control* Form::Control(std::string_view name) const {
  for (web::Control* control : controls_) {
    if (control->Name() == name) return control;
  }
  return nullptr;
}

TObject* Form::FindComponent(std::string_view name) const {
  web::Control* control = Control(name);
  return control != nullptr ? &control->Api() : nullptr;
}

web::Control* Form::ActiveControl() const {
  for (web::Control* control : controls_) {
    if (control->Focused()) return control;
  }
  return nullptr;
}

void Form::SelectNext(const web::Control* from, bool forward) {
  web::Control* next = NextTabStop(tabOrder_, from, forward,
                                   [](const web::Control& stop) { return stop.Visible(); });
  if (next != nullptr) next->SetFocus();
}

void Form::HandleEvent(const std::string& type, const val& event) {
  if (type != "keydown" || event["key"].as<std::string>() != "Tab") return;
  if (event["altKey"].as<bool>() || event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>()) {
    return;
  }
  event.call<void>("preventDefault");
  SelectNext(ActiveControl(), !event["shiftKey"].as<bool>());
}

}  // namespace forms::web

namespace forms {

std::unique_ptr<FormImpl> NewFormImpl(TForm& form, const FormDescription& description) {
  return std::make_unique<web::Form>(form, description);
}

}  // namespace forms
