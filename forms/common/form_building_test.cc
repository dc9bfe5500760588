// The one walk that builds a form's controls on every port, seen through a
// port that writes down what it is asked to make.
#include "forms/common/form_building.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/common/description.h"

namespace forms {
namespace {

// A control as the port was asked to make it.
struct MadeControl : TObject {
  // Copies the name and text out of NewControl's string views into strings of its own, so a record
  // can be read without regard to the storage the views pointed into.
  MadeControl(std::string_view madeAs, const NewControl& control)
      : kind(madeAs),
        name(control.name),
        bounds(control.bounds),
        text(control.text),
        visible(control.visible) {}

  std::string kind;
  std::string name;
  Bounds bounds;
  std::string text;
  bool visible;
  // Set by CreateLabel alone, with wordWrap; edit boxes and buttons keep false in both, which is
  // what the expected rows for Box, Go and Idle hold.
  bool autoSize = false;
  bool wordWrap = false;
  TNotifyEvent onClick;
  // Not owned: it points at another record in the same port's `made`, and stays null for a label
  // that names no focus control.
  MadeControl* focusControl = nullptr;
};
// Adds nothing but a type of its own, so that a field declared as MadeLabel* can be asked to take
// a control that is only a MadeControl.
struct MadeLabel : MadeControl {
  using MadeControl::MadeControl;
};

// Owns the records it makes, so the pointers it returns, and a form field filled with one, are
// good only while the port lives.
class RecordingPort : public ControlFactory {
 public:
  TObject* CreateLabel(const NewControl& control, bool autoSize, bool wordWrap) override {
    auto& label = Keep(std::make_unique<MadeLabel>("label", control));
    label.autoSize = autoSize;
    label.wordWrap = wordWrap;
    return &label;
  }
  TObject* CreateEdit(const NewControl& control) override {
    return &Keep(std::make_unique<MadeControl>("edit", control));
  }
  TObject* CreateButton(const NewControl& control, TNotifyEvent onClick) override {
    auto& button = Keep(std::make_unique<MadeControl>("button", control));
    // An empty handler stays empty when moved, so a button without OnClick can be told from one
    // with it.
    button.onClick = std::move(onClick);
    return &button;
  }
  void SetFocusControl(TObject& label, TObject& control) override {
    // The casts hold because each control this port returns is a MadeControl; a TObject from
    // elsewhere must not be passed in.
    static_cast<MadeControl&>(label).focusControl = &static_cast<MadeControl&>(control);
  }
  void SetTabOrder(std::span<TObject* const> stops) override {
    // A later call replaces the recorded order rather than adding to it.
    tabOrder.clear();
    for (TObject* stop : stops) tabOrder.push_back(static_cast<MadeControl*>(stop)->name);
  }

  // In the order of the calls, so the tests can index it by the place in kControls: 0 Caption, 1
  // Result, 2 Box, 3 Go, 4 Idle. Holding pointers keeps each record at its address while the
  // vector grows.
  std::vector<std::unique_ptr<MadeControl>> made;
  std::vector<std::string> tabOrder;

 private:
  MadeControl& Keep(std::unique_ptr<MadeControl> control) {
    made.push_back(std::move(control));
    return *made.back();
  }
};

// Caption names Box, which stands after it, so the link can be made only once Box exists. Caption
// leaves its settings to the defaults and Result sets each of them otherwise, so both values of
// visible, autoSize and wordWrap are seen.
constexpr ControlDescription kControls[] = {
    {.type = ControlClass::kLabel,
     .name = "Caption",
     .bounds = {16, 40, 106, 17},
     .text = "Длина",
     .focusControl = "Box"},
    {.type = ControlClass::kLabel,
     .name = "Result",
     .bounds = {48, 152, 217, 97},
     .text = "ready",
     .visible = false,
     .autoSize = false,
     .wordWrap = true},
    {.type = ControlClass::kEdit, .name = "Box", .bounds = {144, 40, 145, 25}, .text = "100"},
    {.type = ControlClass::kButton,
     .name = "Go",
     .bounds = {328, 176, 121, 25},
     .text = "Go",
     .onClick = "GoClick"},
    {.type = ControlClass::kButton, .name = "Idle", .bounds = {328, 216, 121, 25}, .text = "Idle"},
};
// Differs from the order of creation, where Box comes before Go, so a walk that passed the
// controls on as made would be noticed.
constexpr std::string_view kTabOrder[] = {"Go", "Box", "Idle"};
constexpr FormDescription kForm{
    .name = "TSample",
    .fontHeight = 15,
    .pixelsPerInch = 96,
    .textHeight = 17,
    .controls = kControls,
    .tabOrder = kTabOrder,
};

// What a form class publishes, as TForm keeps it.
struct Published {
  FormBindings bindings;
  int clicks = 0;
  TObject* sender = nullptr;
  MadeControl* go = nullptr;

  // The handler captures `this` and the binding is to fill this object's `go`, so a Published must
  // stay where it was constructed: a copy's handler would still count clicks in the first one.
  Published() {
    bindings.Handler("GoClick", [this](TObject* Sender) {
      ++clicks;
      sender = Sender;
    });
    bindings.Field("Go", go);
  }
};

TEST(BuildControlsTest, MakesEachControlInOrderWithItsTextsAndSettings) {
  Published published;
  RecordingPort port;
  BuildControls(kForm, published.bindings, 17, port);
  const struct {
    std::string kind, name, text;
    bool visible, autoSize, wordWrap;
  } expected[] = {
      {"label", "Caption", "Длина", true, true, false},
      {"label", "Result", "ready", false, false, true},
      {"edit", "Box", "100", true, false, false},
      {"button", "Go", "Go", true, false, false},
      {"button", "Idle", "Idle", true, false, false},
  };
  // Stops the test here on a wrong count, as the loop below indexes `expected` by the positions in
  // `made`.
  ASSERT_EQ(port.made.size(), std::size(expected));
  for (std::size_t i = 0; i < port.made.size(); ++i) {
    const MadeControl& made = *port.made[i];
    SCOPED_TRACE(made.name);
    EXPECT_EQ(made.kind, expected[i].kind);
    EXPECT_EQ(made.name, expected[i].name);
    EXPECT_EQ(made.text, expected[i].text);
    EXPECT_EQ(made.visible, expected[i].visible);
    EXPECT_EQ(made.autoSize, expected[i].autoSize);
    EXPECT_EQ(made.wordWrap, expected[i].wordWrap);
  }
}

TEST(BuildControlsTest, PlacesEachControlForTheScreensTextHeight) {
  // Edges are scaled and rounded, and the size is what lies between them. At 20, Caption's left
  // edge is 16 × 20 / 17 = 18.8, so 19, and its right edge is 122 × 20 / 17 = 143.5, so 144, which
  // leaves a width of 125.
  const struct {
    int textHeight;
    Bounds caption, box;
  } cases[] = {
      {17, {16, 40, 106, 17}, {144, 40, 145, 25}},  // the design: as designed
      {20, {19, 47, 125, 20}, {169, 47, 171, 29}},  // each edge scaled by 20/17
      {15, {14, 35, 94, 15}, {127, 35, 128, 22}},
  };
  for (const auto& [textHeight, caption, box] : cases) {
    Published published;
    RecordingPort port;
    BuildControls(kForm, published.bindings, textHeight, port);
    EXPECT_EQ(port.made[0]->bounds, caption) << textHeight;
    EXPECT_EQ(port.made[2]->bounds, box) << textHeight;
  }
}

TEST(BuildControlsTest, BindsHandlersFocusControlsTabOrderAndFields) {
  Published published;
  RecordingPort port;
  BuildControls(kForm, published.bindings, 17, port);
  MadeControl& go = *port.made[3];
  // Must hold before the call below, since calling an empty std::function throws.
  ASSERT_TRUE(go.onClick);
  go.onClick(&go);
  EXPECT_EQ(published.clicks, 1);
  EXPECT_EQ(published.sender, &go);
  EXPECT_FALSE(port.made[4]->onClick) << "a button without OnClick";
  // Compares addresses: the label has to be linked to the very record made for Box, not to one of
  // the same name.
  EXPECT_EQ(port.made[0]->focusControl, port.made[2].get());
  EXPECT_EQ(port.made[1]->focusControl, nullptr);
  EXPECT_EQ(port.tabOrder, (std::vector<std::string>{"Go", "Box", "Idle"}));
  EXPECT_EQ(published.go, &go);
}

TEST(BuildControlsTest, RefusesWhatTheFormClassDoesNotPublish) {
  const struct {
    const char* what;
    // Where false, the bindings stay empty and the lookup of GoClick fails; the other rows publish
    // it, so that only the field can be at fault.
    bool handler;            // GoClick published
    std::string_view field;  // a field asked for, if any
    bool fieldIsLabel;       // of class MadeLabel rather than MadeControl
    std::string message;
  } cases[] = {
      {"no handler of the name OnClick names", false, "", false,
       "TSample: no handler named GoClick"},
      {"a field without its control", true, "Gone", false, "TSample: no control named Gone"},
      {"a field of another class", true, "Box", true,
       "TSample: the control Box is of another class"},
  };
  for (const auto& [what, handler, field, fieldIsLabel, message] : cases) {
    FormBindings bindings;
    if (handler) bindings.Handler("GoClick", [](TObject*) {});
    MadeControl* control = nullptr;
    MadeLabel* label = nullptr;
    // The pointer's type is what tells Field the class to expect. Box is made as a plain
    // MadeControl, so asking for it through a MadeLabel* is refused.
    if (fieldIsLabel) {
      bindings.Field(field, label);
    } else if (!field.empty()) {
      bindings.Field(field, control);
    }
    RecordingPort port;
    try {
      BuildControls(kForm, bindings, 17, port);
      // Reached only when nothing was thrown; it records the failure without ending the test, so
      // the remaining rows still run.
      ADD_FAILURE() << what << ": built";
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), message) << what;
    }
  }
}

}  // namespace
}  // namespace forms
