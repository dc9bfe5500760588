// What every port refuses to build, and how a form class's fields and
// handlers meet its description.
#include "forms/common/description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "generator_property_table.h"
#include "sound_ui.h"

namespace forms {
namespace {

// One control of each class. The label comes before the edit box it names, so accepting this array
// also shows that a focus control may be described later than its label.
constexpr ControlDescription kControls[] = {
    {.type = ControlClass::kLabel, .name = "Caption", .text = "Name", .focusControl = "Box"},
    {.type = ControlClass::kEdit, .name = "Box"},
    {.type = ControlClass::kButton, .name = "Go", .onClick = "GoClick"},
};
constexpr std::string_view kTabOrder[] = {"Box", "Go"};

// A description every port builds; each case spoils one thing in a copy.
constexpr FormDescription kSound{
    .name = "TSample",
    .caption = "Sample",
    .frame = {10, 20, 300, 200},
    .borderIcons = "biMaximize",
    .color = "clBtnFace",
    .fontName = "Times New Roman",
    .fontHeight = 15,
    .pixelsPerInch = 96,
    .textHeight = 17,
    .controls = kControls,
    .tabOrder = kTabOrder,
};

// Turns the outcome into a string that the cases can compare. "accepted" cannot be mistaken for a
// refusal, whose message starts with the form's name and a colon; an exception of another type
// escapes and fails the test.
std::string RefusalOf(const FormDescription& form) {
  try {
    CheckDescription(form);
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
  return "accepted";
}

TEST(CheckDescriptionTest, ReadsTheBorderIcons) {
  EXPECT_EQ(CheckDescription(kSound), BorderIcons{.maximize = true});
  FormDescription form = kSound;
  // Each of these holds no icon name once split at commas and trimmed, which counts as asking for
  // none rather than as an error.
  for (const std::string_view none : {"", " ", ","}) {
    form.borderIcons = none;
    EXPECT_EQ(CheckDescription(form), BorderIcons{.maximize = false}) << none;
  }
  // The spaces around the name are trimmed, and the empty rest after the comma ends the loop.
  form.borderIcons = " biMaximize ,";
  EXPECT_EQ(CheckDescription(form), BorderIcons{.maximize = true});
}

// CheckDescription stops at its first failure, so each row must be sound in whatever is checked
// before the value it spoils. The rows fill FormDescription by position, from name to textHeight
// and then controls and tabOrder: a member added in the middle of that struct shifts the values
// here.
TEST(CheckDescriptionTest, RefusesWhatNoPortBuilds) {
  // The rows below keep spans of these arrays, which therefore have to live as long as cases does.
  constexpr ControlDescription twins[] = {{.name = "Same"}, {.name = "Same"}};
  // The type is left at its default, kLabel, so FocusControl is allowed and the check gets as far
  // as looking for "Nowhere".
  constexpr ControlDescription orphanLabel[] = {{.name = "L", .focusControl = "Nowhere"}};
  constexpr std::string_view strayStop[] = {"Nowhere"};
  const struct {
    const char* what;
    FormDescription form;
    std::string refusal;
  } cases[] = {
      {"border icon",
       {kSound.name, {}, {}, "biMaximize,biSystemMenu", "clBtnFace", {}, 15, 96, 17},
       "TSample: unknown border icon biSystemMenu"},
      {"colour",
       {kSound.name, {}, {}, {}, "clWindow", {}, 15, 96, 17},
       "TSample: unknown colour clWindow"},
      {"font height",
       {kSound.name, {}, {}, {}, "clBtnFace", {}, 0, 96, 17},
       "TSample: the font height must be positive"},
      {"density",
       {kSound.name, {}, {}, {}, "clBtnFace", {}, 15, 0, 17},
       "TSample: the design density must be positive"},
      {"text height",
       {kSound.name, {}, {}, {}, "clBtnFace", {}, 15, 96, -1},
       "TSample: the text height must be positive"},
      {"two controls of one name",
       {kSound.name, {}, {}, {}, "clBtnFace", {}, 15, 96, 17, twins},
       "TSample: two controls named Same"},
      {"label naming no control",
       {kSound.name, {}, {}, {}, "clBtnFace", {}, 15, 96, 17, orphanLabel},
       "TSample: no control named Nowhere"},
      {"tab stop naming no control",
       {kSound.name, {}, {}, {}, "clBtnFace", {}, 15, 96, 17, {}, strayStop},
       "TSample: no control named Nowhere"},
  };
  // The baseline for all the tests that spoil a copy: if kSound itself were refused, their
  // refusals would prove nothing.
  EXPECT_EQ(RefusalOf(kSound), "accepted");
  for (const auto& [what, form, refusal] : cases) EXPECT_EQ(RefusalOf(form), refusal) << what;
}

// Each property on a class that does not have it, alone in a copy of the
// sound description.
TEST(CheckDescriptionTest, RefusesAPropertyTheControlsClassDoesNotHave) {
  // Two rows for each property that a single class has, one for each of the other two classes.
  // Bounds, Text and Visible have no row, since every class has them.
  const struct {
    ControlDescription control;
    std::string refusal;
  } cases[] = {
      {{.type = ControlClass::kEdit, .name = "Box", .autoSize = false},
       "TSample: the control Box is a TEdit, which has no property AutoSize"},
      {{.type = ControlClass::kButton, .name = "Go", .autoSize = false},
       "TSample: the control Go is a TButton, which has no property AutoSize"},
      {{.type = ControlClass::kEdit, .name = "Box", .wordWrap = true},
       "TSample: the control Box is a TEdit, which has no property WordWrap"},
      {{.type = ControlClass::kButton, .name = "Go", .wordWrap = true},
       "TSample: the control Go is a TButton, which has no property WordWrap"},
      {{.type = ControlClass::kLabel, .name = "Caption", .onClick = "GoClick"},
       "TSample: the control Caption is a TLabel, which has no property OnClick"},
      {{.type = ControlClass::kEdit, .name = "Box", .onClick = "GoClick"},
       "TSample: the control Box is a TEdit, which has no property OnClick"},
      {{.type = ControlClass::kEdit, .name = "Box", .focusControl = "Go"},
       "TSample: the control Box is a TEdit, which has no property FocusControl"},
      {{.type = ControlClass::kButton, .name = "Go", .focusControl = "Box"},
       "TSample: the control Go is a TButton, which has no property FocusControl"},
  };
  for (const auto& [control, refusal] : cases) {
    ControlDescription controls[std::size(kControls)];
    // A fresh copy for each case, so that one case's control does not stay in place for the next.
    std::copy(std::begin(kControls), std::end(kControls), controls);
    for (ControlDescription& sound : controls) {
      // Replaces the whole description, not just one member: "Go" loses its onClick when it gets
      // autoSize = false. Matching by name keeps the names unique, so the duplicate check, which
      // comes before the property check, does not answer first.
      if (sound.name == control.name) sound = control;
    }
    FormDescription form = kSound;
    form.controls = controls;
    EXPECT_EQ(RefusalOf(form), refusal);
  }
}

// What each class may set: every property of its own, together.
TEST(CheckDescriptionTest, AcceptsEveryPropertyOnItsOwnClass) {
  // A property counts as set only where it differs from its default, hence false for visible and
  // autoSize but true for wordWrap.
  constexpr ControlDescription controls[] = {
      {.type = ControlClass::kLabel,
       .name = "Caption",
       .bounds = {1, 2, 3, 4},
       .text = "Name",
       .visible = false,
       .autoSize = false,
       .wordWrap = true,
       .focusControl = "Box"},
      {.type = ControlClass::kEdit,
       .name = "Box",
       .bounds = {1, 2, 3, 4},
       .text = "1",
       .visible = false},
      {.type = ControlClass::kButton,
       .name = "Go",
       .bounds = {1, 2, 3, 4},
       .text = "Go",
       .visible = false,
       .onClick = "GoClick"},
  };
  // The tab order of kSound stays in force, so the controls above must still include "Box" and
  // "Go".
  FormDescription form = kSound;
  form.controls = controls;
  EXPECT_EQ(RefusalOf(form), "accepted");
}

// The generator's sound form (forms/tools/testdata/sound.ui), which sets
// every property it knows on a class that has it, is one every port builds.
TEST(CheckDescriptionTest, AcceptsTheGeneratorsSoundForm) {
  EXPECT_EQ(RefusalOf(ui::TSound), "accepted");
  // One line for each control, listing its set properties in table order. A property left at its
  // default is absent: Label1 shows no Visible because it is not hidden, while Edit1 shows it
  // because it is.
  std::string setByEach;
  for (const ControlDescription& control : ui::TSound.controls) {
    setByEach += control.name;
    setByEach += ':';
    for (const ControlProperty& property : ControlProperties()) {
      if (!property.isSet(control)) continue;
      setByEach += ' ';
      setByEach += property.name;
    }
    setByEach += "\n";
  }
  EXPECT_EQ(setByEach,
            "Label1: Bounds Text AutoSize WordWrap FocusControl\n"
            "Edit1: Bounds Text Visible\n"
            "Button1: Bounds Text OnClick\n");
}

// The table CheckDescription keeps is the one the generator of descriptions
// keeps: it printed its own into generator_property_table.h at build time.
TEST(ControlPropertiesTest, AreTheGeneratorsOwn) {
  // Writes a row as its name, a colon and its classes, each after a space, such as "OnClick:
  // TButton". The whole text is compared, so the order of the rows and of the classes within a row
  // has to agree as well.
  std::string table;
  for (const ControlProperty& property : ControlProperties()) {
    table += property.name;
    table += ':';
    for (const ControlClass type : property.classes) {
      table += ' ';
      table += ClassName(type);
    }
    table += '\n';
  }
  EXPECT_EQ(table, ui_to_description::kPropertyTable);
}

TEST(ControlPropertiesTest, TellWhetherADescriptionSetsThem) {
  // Nothing is given a value, so a predicate that is true here compares with something other than
  // the default.
  const ControlDescription unset;
  for (const ControlProperty& property : ControlProperties()) {
    EXPECT_FALSE(property.isSet(unset)) << property.name;
  }
  // Every property at once, on a description that is still a label: isSet looks at the value
  // alone, and only Has looks at the class. A width of 1 is enough for Bounds, which compares all
  // four members. A property added to the table needs a value here, or the loop below fails.
  const ControlDescription set{.bounds = {0, 0, 1, 0},
                               .text = "x",
                               .visible = false,
                               .autoSize = false,
                               .wordWrap = true,
                               .onClick = "x",
                               .focusControl = "x"};
  for (const ControlProperty& property : ControlProperties()) {
    EXPECT_TRUE(property.isSet(set)) << property.name;
  }
}

// Two sibling classes, neither derived from the other, so the dynamic_cast in Field can tell a
// wrong control from a right one.
class Label : public TObject {};
class Edit : public TObject {};

class FormBindingsTest : public ::testing::Test {
 protected:
  Label caption_;
  Edit box_;
  // Plays the part of a port's lookup; null for an unknown name is what BindFields turns into "no
  // control named".
  TObject* Find(std::string_view name) {
    if (name == "Caption") return &caption_;
    if (name == "Box") return &box_;
    return nullptr;
  }
};

TEST_F(FormBindingsTest, FillsEveryFieldWithTheControlOfItsName) {
  FormBindings bindings;
  Label* caption = nullptr;
  Edit* box = nullptr;
  // Field deduces the class from the pointer's type and keeps a reference to the pointer, which
  // must still exist when BindFields runs.
  bindings.Field("Caption", caption);
  bindings.Field("Box", box);
  bindings.BindFields("TSample", [this](std::string_view name) { return Find(name); });
  EXPECT_EQ(caption, &caption_);
  EXPECT_EQ(box, &box_);
}

TEST_F(FormBindingsTest, RefusesAFieldWithoutItsControl) {
  // Each call gets its own bindings, so the field registered for one expectation cannot cause the
  // refusal in the next.
  const auto refusal = [this](auto bind) {
    FormBindings bindings;
    bind(bindings);
    try {
      bindings.BindFields("TSample", [this](std::string_view name) { return Find(name); });
    } catch (const std::invalid_argument& error) {
      return std::string(error.what());
    }
    return std::string("bound");
  };
  Label* label = nullptr;
  Edit* edit = nullptr;
  EXPECT_EQ(refusal([&](FormBindings& b) { b.Field("Missing", label); }),
            "TSample: no control named Missing");
  // "Caption" is found but is a Label, so the cast to Edit gives null and the message speaks of
  // the class, not of a missing control.
  EXPECT_EQ(refusal([&](FormBindings& b) { b.Field("Caption", edit); }),
            "TSample: the control Caption is of another class");
}

TEST(FormBindingsHandlerTest, GivesThePublishedHandlerOrRefuses) {
  FormBindings bindings;
  std::vector<std::string> calls;
  bindings.Handler("GoClick", [&calls](TObject*) { calls.push_back("first"); });
  bindings.Handler("GoClick", [&calls](TObject*) { calls.push_back("second"); });
  // The null sender is harmless here, as both lambdas ignore their argument.
  bindings.HandlerNamed("TSample", "GoClick")(nullptr);
  EXPECT_EQ(calls, std::vector<std::string>{"second"});  // published again: the last counts
  EXPECT_THROW(bindings.HandlerNamed("TSample", "StopClick"), std::invalid_argument);
}

}  // namespace
}  // namespace forms
