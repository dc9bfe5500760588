#include "forms/web/form.h"

#include "forms/web/dom.h"

#include <cmath>
#include <utility>

#include "forms/common/fonts.h"
#include "forms/common/keys.h"
#include "forms/common/scaling.h"
#include "forms/web/application.h"
#include "forms/web/button.h"
#include "forms/web/edit.h"
#include "forms/web/label.h"

namespace forms {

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
  val context = web::NewElement("canvas").call<val>("getContext", val("2d"), val::object());
  context.set("font", std::to_string(kMeasuredPixels) + "px " + families);
  const val metrics = context.call<val>("measureText", val("0"));
  const double height = metrics["fontBoundingBoxAscent"].as<double>() +
                        metrics["fontBoundingBoxDescent"].as<double>();
  return static_cast<int>(std::lround(height * pixels / kMeasuredPixels));
}

}  // namespace

TForm::TForm(const FormKey& /*key*/, const FormDescription& description)
    : TCustomForm(description),
      element_(web::NewElement("div")),
      abort_(val::global("AbortController").new_()) {
  element_["classList"].call<void>("add", val("forms-form"), val("forms-hidden"));
  web::Document()["body"].call<void>("appendChild", element_);
  web::Listen(element_, "keydown", *this, abort_["signal"]);
}

TForm::~TForm() {
  abort_.call<void>("abort");
  controls_.clear();
  element_.call<void>("remove");
}

void TForm::Load() {
  CheckDescription(Description());
  const FormDescription& form = Description();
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
  BuildControls(form, Bindings(), textHeight_, *this);
}

bool TForm::Shown() const {
  return !element_["classList"].call<bool>("contains", val("forms-hidden"));
}

void TForm::Show() {
  web::Document().set("title", std::string(Description().caption));
  // The page's first view of this form, if it has one, goes in the same
  // frame as the form comes: one of them is on the screen at any time, and
  // never two sets of controls for a screen reader.
  const val firstView = web::Document().call<val>(
      "querySelector", "[data-forms-first-view=\"" + std::string(Description().name) + "\"]");
  if (!firstView.isNull()) firstView.call<void>("remove");
  element_["classList"].call<void>("remove", val("forms-hidden"));
  if (ActiveControl() == nullptr) SelectNext(nullptr, true);
}

void TForm::Close() {
  element_["classList"].call<void>("add", val("forms-hidden"));
  if (Application != nullptr && Application->MainForm() == this) Application->Terminate();
}

TObject* TForm::CreateLabel(const NewControl& control, bool autoSize, bool wordWrap) {
  std::unique_ptr<TLabel> label(new TLabel(element_, wordWrap, textHeight_, control.bounds));
  TLabel& made = *label;
  made.SetAutoSize(autoSize);
  Adopt(std::move(label), control);
  made.SetCaption(control.text);
  return &made;
}

TObject* TForm::CreateEdit(const NewControl& control) {
  return Adopt(
      std::unique_ptr<TEdit>(new TEdit(element_, control.bounds, textHeight_, control.text)),
      control);
}

TObject* TForm::CreateButton(const NewControl& control, TNotifyEvent onClick) {
  std::unique_ptr<TButton> button(
      new TButton(element_, control.bounds, control.text,
                  [this](const TButton& from, bool forward) { SelectNext(&from, forward); }));
  button->OnClick = std::move(onClick);
  return Adopt(std::move(button), control);
}

TWebControl* TForm::Adopt(std::unique_ptr<TWebControl> control, const NewControl& description) {
  control->SetName(Description().name, description.name);
  control->SetVisible(description.visible);
  controls_.push_back(std::move(control));
  return controls_.back().get();
}

// The label names its control for screen readers.
void TForm::SetFocusControl(TObject& label, TObject& control) {
  const auto& named = dynamic_cast<const TWebControl&>(control);
  named.Element().call<void>("setAttribute", val("aria-labelledby"),
                             val(dynamic_cast<const TWebControl&>(label).Element()["id"]));
}

void TForm::SetTabOrder(std::span<TObject* const> stops) {
  tabOrder_.clear();
  for (TObject* stop : stops) tabOrder_.push_back(dynamic_cast<TWebControl*>(stop));
  // The browser's own Tab order follows the form's, for a screen reader's
  // own navigation too.
  for (const TWebControl* control : tabOrder_) {
    val element = control->Element();
    element.set("tabIndex", 0);
  }
}

TWebControl* TForm::Control(std::string_view name) const {
  for (const auto& control : controls_) {
    if (control->Name() == name) return control.get();
  }
  return nullptr;
}

TWebControl* TForm::ActiveControl() const {
  for (const auto& control : controls_) {
    if (control->Focused()) return control.get();
  }
  return nullptr;
}

void TForm::SelectNext(const TWebControl* from, bool forward) {
  TWebControl* next =
      NextTabStop(tabOrder_, from, forward, [](const TWebControl& stop) { return stop.Visible(); });
  if (next != nullptr) next->SetFocus();
}

void TForm::HandleEvent(const std::string& type, const val& event) {
  if (type != "keydown" || event["key"].as<std::string>() != "Tab") return;
  if (event["altKey"].as<bool>() || event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>()) {
    return;
  }
  event.call<void>("preventDefault");
  SelectNext(ActiveControl(), !event["shiftKey"].as<bool>());
}

}  // namespace forms
