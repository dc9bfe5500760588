// The forms library as the user meets it, on every port: a small form of the
// suite's own (labels, two edit boxes, two buttons and a tab order) shown,
// laid out at each density, scrolled, used from the keyboard and the mouse,
// and meeting the error box. Written against the API (forms/*.h) and the
// user at the screen (screen_user.h) only, so the same tests run on Qt
// (offscreen) and on Win32 (under Wine). A program's own window keeps its
// own suite for what is its own (its texts, its handlers' work); what is
// here holds for every form.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forms/application.h"
#include "forms/button.h"
#include "forms/common/scaling.h"
#include "forms/common/text.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/testing/screen_user.h"

namespace {

using forms::Bounds;
using forms::ControlClass;
using forms::testing::Focused;
using forms::testing::Key;
using forms::testing::Press;
using forms::testing::ShownText;
using forms::testing::WhileErrorBoxOpens;

// The form is designed at 96 dots per inch in a font whose "0" is 17 pixels
// high there, as a form from the designer is.
constexpr int kDesignedFontHeight = 15;
constexpr int kDesignedTextHeight = 17;
constexpr Bounds kFrame{200, 150, 430, 299};

constexpr std::string_view kReady = "Форма готова к проверке";
// Three lines, each break of its own kind: CR, then CR LF.
constexpr std::string_view kLines = "Первая строка\rвторая\r\nи третья, самая длинная";
constexpr std::string_view kLinesShown = "Первая строка\nвторая\nи третья, самая длинная";
constexpr std::string_view kWidestLine = "и третья, самая длинная";

// Far right and bottom: FailButton's right and bottom edges, and Status's
// bottom, at the design density.
const forms::ControlDescription kControls[] = {
    {.type = ControlClass::kLabel,
     .name = "Heading",
     .bounds = {16, 8, 200, 17},
     .text = "Проверка библиотеки форм"},
    {.type = ControlClass::kLabel,
     .name = "NameLabel",
     .bounds = {16, 40, 40, 17},
     .text = "Имя:",
     .focusControl = "NameEdit"},
    {.type = ControlClass::kLabel,
     .name = "NumberLabel",
     .bounds = {16, 80, 50, 17},
     .text = "Число:",
     .focusControl = "NumberEdit"},
    {.type = ControlClass::kLabel, .name = "Lines", .bounds = {16, 120, 100, 51}, .text = kLines},
    {.type = ControlClass::kLabel,
     .name = "Status",
     .bounds = {16, 190, 217, 60},
     .text = kReady,
     .autoSize = false,
     .wordWrap = true},
    {.type = ControlClass::kEdit, .name = "NameEdit", .bounds = {120, 40, 145, 25}, .text = "Иван"},
    {.type = ControlClass::kEdit,
     .name = "NumberEdit",
     .bounds = {120, 80, 145, 25},
     .text = "12,7"},
    {.type = ControlClass::kButton,
     .name = "PressButton",
     .bounds = {280, 176, 100, 25},
     .text = "Нажать",
     .onClick = "PressButtonClick"},
    {.type = ControlClass::kButton,
     .name = "FailButton",
     .bounds = {280, 225, 100, 25},
     .text = "Ошибка",
     .onClick = "FailButtonClick"},
};

const std::string_view kTabOrder[] = {"NameEdit", "NumberEdit", "PressButton", "FailButton"};

const forms::FormDescription kTestForm = {
    .name = "TTestForm",
    .caption = "Проверка форм",
    .frame = kFrame,
    .borderIcons = "biMaximize",
    .color = "clBtnFace",
    .fontName = "Times New Roman",
    .fontHeight = kDesignedFontHeight,
    .pixelsPerInch = 96,
    .textHeight = kDesignedTextHeight,
    .controls = kControls,
    .tabOrder = kTabOrder,
};

// A form class as a program writes one: fields, and two handlers, one that
// counts its presses on the status label and one that fails with the
// message a test gives it.
class TTestForm : public forms::TForm {
 public:
  forms::TLabel* Heading = nullptr;
  forms::TLabel* NameLabel = nullptr;
  forms::TLabel* NumberLabel = nullptr;
  forms::TLabel* Lines = nullptr;
  forms::TLabel* Status = nullptr;
  forms::TEdit* NameEdit = nullptr;
  forms::TEdit* NumberEdit = nullptr;
  forms::TButton* PressButton = nullptr;
  forms::TButton* FailButton = nullptr;

  int presses = 0;
  forms::TObject* pressedBy = nullptr;  // the last press's Sender
  int failures = 0;
  std::string failure = "Отказ";
  // What FailButtonClick throws: by default a std::runtime_error of
  // `failure`.
  std::function<void()> fail;

  void PressButtonClick(forms::TObject* Sender) {
    ++presses;
    pressedBy = Sender;
    Status->SetCaption("Нажата " + std::to_string(presses));
  }

  void FailButtonClick(forms::TObject* /*Sender*/) {
    ++failures;
    if (fail) fail();
    throw std::runtime_error(failure);
  }

  explicit TTestForm(const forms::FormKey& key) : forms::TForm(key, kTestForm) {
    Field("Heading", Heading);
    Field("NameLabel", NameLabel);
    Field("NumberLabel", NumberLabel);
    Field("Lines", Lines);
    Field("Status", Status);
    Field("NameEdit", NameEdit);
    Field("NumberEdit", NumberEdit);
    Field("PressButton", PressButton);
    Field("FailButton", FailButton);
    Publish("PressButtonClick", &TTestForm::PressButtonClick);
    Publish("FailButtonClick", &TTestForm::FailButtonClick);
  }
};

class FormsTest : public ::testing::Test {
 protected:
  // Each test starts from the form as it was designed, shown and active.
  void SetUp() override {
    form_ = forms::CreateForm<TTestForm>();
    form_->Show();
    forms::testing::Activate(*form_);
  }

  // Tab until `control` has the focus, as the user would reach it.
  void TabTo(const forms::TObject* control) {
    for (int step = 0; step < 4 && Focused(*form_) != control; ++step) Press(Key::kTab);
    ASSERT_EQ(Focused(*form_), control);
  }

  std::unique_ptr<TTestForm> form_;
};

// Each control is found by its name, as written, and nothing by another.
TEST_F(FormsTest, ControlsAreFoundByTheirNames) {
  const struct {
    std::string_view name;
    const forms::TObject* control;
  } cases[] = {
      {"Heading", form_->Heading},
      {"NameEdit", form_->NameEdit},
      {"PressButton", form_->PressButton},
      {"Status", form_->Status},
      {"heading", nullptr},
      {"NameEdit1", nullptr},
      {"", nullptr},
      {"TTestForm", nullptr},
  };
  for (const auto& named : cases) {
    SCOPED_TRACE(std::string(named.name));
    EXPECT_EQ(form_->FindComponent(named.name), named.control);
  }
}

// ---- Where the controls stand, at each density

// At every density the tests can give the form: the font's height follows
// the density; every control's edges follow the height of "0" in it, against
// the designed 17 pixels; the edit boxes are that height plus 8 pixels high;
// the self-sizing labels fit their texts, a multi-line one its widest line
// and every line; the word-wrapping fixed label keeps its box; the window
// keeps its designed place and size in the screen's pixels, and scrolls.
TEST_F(FormsTest, LayoutFollowsTheDensity) {
  for (const int density : forms::testing::DensitiesToTry(*form_)) {
    SCOPED_TRACE(std::to_string(density) + " dpi");
    forms::testing::MoveToDensity(*form_, density);
    EXPECT_EQ(forms::testing::PixelsPerInch(*form_), density);
    EXPECT_EQ(forms::testing::FontHeight(*form_),
              forms::ScaleByRatio(kDesignedFontHeight, density, 96));
    const int textHeight = forms::testing::TextHeight(*form_);
    if (density == 96) {
      EXPECT_EQ(textHeight, kDesignedTextHeight);
    }
    EXPECT_EQ(forms::testing::Frame(*form_), kFrame);
    for (const forms::ControlDescription& designed : kControls) {
      SCOPED_TRACE(std::string(designed.name));
      const forms::TObject& control = *form_->FindComponent(designed.name);
      EXPECT_TRUE(forms::testing::UsesFormsFont(control, *form_));
      const Bounds scaled = forms::ScaleBounds(designed.bounds, textHeight, kDesignedTextHeight);
      Bounds expected = scaled;
      const Bounds place = forms::testing::Place(control);
      if (designed.name == "Lines") {
        const Bounds line = forms::testing::TextExtent(*form_, kWidestLine);
        EXPECT_EQ(place.left, expected.left);
        EXPECT_EQ(place.top, expected.top);
        EXPECT_EQ(place.width, line.width);
        EXPECT_GE(place.height, 3 * line.height) << "every line shows";
        EXPECT_LT(place.height, 4 * line.height) << "no more than its lines";
        EXPECT_FALSE(forms::testing::WrapsWords(control));
        continue;
      }
      if (designed.type == ControlClass::kLabel && designed.autoSize) {
        const Bounds extent = forms::testing::TextExtent(*form_, designed.text);
        expected.width = extent.width;
        expected.height = extent.height;
      } else if (designed.type == ControlClass::kEdit) {
        expected.height = textHeight + 8;
      }
      EXPECT_EQ(place, expected);
      EXPECT_EQ(forms::testing::WrapsWords(control), designed.wordWrap);
    }
    // The window keeps its size; where the controls outgrow it, it scrolls
    // to their far edges (FailButton's right and bottom).
    forms::testing::ScrollToTheEnd(*form_);
    const Bounds client = forms::testing::ClientArea(*form_);
    const Bounds farthest = forms::testing::Place(*form_->FailButton);
    const Bounds shown = forms::testing::PlaceInWindow(*form_->FailButton);
    EXPECT_EQ(shown.Right(), std::min(farthest.Right(), client.width));
    EXPECT_EQ(shown.Bottom(), std::min(farthest.Bottom(), client.height));
  }
}

// A caption is kept exactly as set, and shown with each carriage return,
// line feed or CR LF starting a line; a self-sizing label takes a line for
// each.
TEST_F(FormsTest, ALabelKeepsItsCaptionAndShowsEachLineBreakAsOne) {
  EXPECT_EQ(form_->Lines->Caption(), kLines);
  EXPECT_EQ(ShownText(*form_->Lines), kLinesShown);
  const struct {
    const char* concern;
    std::string_view caption;
    std::string_view shown;
    int lines;
  } cases[] = {
      {"carriage returns", "a\rb\rc", "a\nb\nc", 3},
      {"CR LF is one break", "a\r\nb", "a\nb", 2},
      {"line feed", "a\nb", "a\nb", 2},
      {"each kind in one caption", "a\nb\r\nc", "a\nb\nc", 3},
      {"LF CR is two", "a\n\rb", "a\n\nb", 3},
      {"two carriage returns are two", "a\r\rb", "a\n\nb", 3},
      {"trailing space kept", "a \rb", "a \nb", 2},
      {"none", "abc", "abc", 1},
      {"UTF-8", "Время: 12 мин 70 сек \rСкорость", "Время: 12 мин 70 сек \nСкорость", 2},
      {"an ampersand is text", "R&D", "R&D", 1},
  };
  const int line = forms::testing::TextExtent(*form_, "a").height;
  for (const auto& caption : cases) {
    SCOPED_TRACE(caption.concern);
    form_->Lines->SetCaption(caption.caption);
    EXPECT_EQ(form_->Lines->Caption(), caption.caption);
    EXPECT_EQ(ShownText(*form_->Lines), caption.shown);
    const int height = forms::testing::Place(*form_->Lines).height;
    EXPECT_GE(height, caption.lines * line) << "every line shows";
    EXPECT_LT(height, (caption.lines + 1) * line) << "no more than its lines";
  }
}

TEST_F(FormsTest, AFixedLabelKeepsItsBoxWhateverItsCaption) {
  const Bounds designed = forms::testing::Place(*form_->Status);
  const std::string_view captions[] = {
      "",
      "Одна строка",
      "Слова, которых больше, чем помещается в одну строку этой надписи, и ещё, и ещё",
      "1\r2\r3\r4\r5\r6\r7\r8\r9\r10",
  };
  for (const std::string_view caption : captions) {
    SCOPED_TRACE(std::string(caption));
    form_->Status->SetCaption(caption);
    EXPECT_EQ(form_->Status->Caption(), caption);
    EXPECT_EQ(forms::testing::Place(*form_->Status), designed);
  }
}

TEST_F(FormsTest, ScrollBarsAppearOnlyWhenTheControlsDoNotFit) {
  using forms::testing::ShownScrollBars;
  EXPECT_EQ(ShownScrollBars(*form_), (forms::testing::ScrollBars{false, false}));
  forms::testing::Resize(*form_, 300, 200);
  EXPECT_EQ(ShownScrollBars(*form_), (forms::testing::ScrollBars{true, true}));
  // Scrolled to the end, the controls' far edges (FailButton's right and
  // bottom, Status's bottom) meet the client area's.
  forms::testing::ScrollToTheEnd(*form_);
  const Bounds client = forms::testing::ClientArea(*form_);
  EXPECT_EQ(forms::testing::PlaceInWindow(*form_->FailButton).Right(), client.width);
  EXPECT_EQ(forms::testing::PlaceInWindow(*form_->FailButton).Bottom(), client.height);
  EXPECT_EQ(forms::testing::PlaceInWindow(*form_->Status).Bottom(), client.height);
  // Enlarged, the window only gains space: the controls are back where they
  // were designed.
  forms::testing::Resize(*form_, 900, 700);
  EXPECT_EQ(ShownScrollBars(*form_), (forms::testing::ScrollBars{false, false}));
  EXPECT_EQ(forms::testing::PlaceInWindow(*form_->FailButton), (Bounds{280, 225, 100, 25}));
  EXPECT_EQ(forms::testing::Place(*form_->FailButton), (Bounds{280, 225, 100, 25}));
}

// ---- The keyboard and the focus

TEST_F(FormsTest, StartsInTheFirstTabStopWithItsTextSelectedForTyping) {
  EXPECT_EQ(Focused(*form_), form_->NameEdit);
  EXPECT_EQ(forms::testing::SelectedText(*form_->NameEdit), "Иван");
  forms::testing::TypeText("Пётр");
  EXPECT_EQ(form_->NameEdit->Text(), "Пётр");
}

TEST_F(FormsTest, TypedTextGoesInUnfiltered) {
  forms::testing::Focus(*form_->NumberEdit);
  forms::testing::TypeText("4,3 мин; ½ & €");
  EXPECT_EQ(form_->NumberEdit->Text(), "4,3 мин; ½ & €");
}

TEST_F(FormsTest, TabAndShiftTabFollowTheTabOrderAndWrap) {
  const struct {
    bool shift;
    std::vector<const forms::TObject*> order;  // after each press, from NameEdit
  } cycles[] = {
      {false, {form_->NumberEdit, form_->PressButton, form_->FailButton, form_->NameEdit}},
      {true, {form_->FailButton, form_->PressButton, form_->NumberEdit, form_->NameEdit}},
  };
  for (const auto& cycle : cycles) {
    SCOPED_TRACE(cycle.shift ? "Shift+Tab" : "Tab");
    ASSERT_EQ(Focused(*form_), form_->NameEdit);
    for (const forms::TObject* expected : cycle.order) {
      Press(Key::kTab, cycle.shift);
      EXPECT_EQ(Focused(*form_), expected);
    }
  }
  EXPECT_EQ(form_->NameEdit->Text(), "Иван") << "Tab types nothing";
  EXPECT_EQ(form_->NumberEdit->Text(), "12,7") << "Tab types nothing";
}

TEST_F(FormsTest, AnEditBoxReachedByTheKeyboardSelectsItsWholeText) {
  EXPECT_EQ(forms::testing::SelectedText(*form_->NumberEdit), "");
  Press(Key::kTab);
  EXPECT_EQ(forms::testing::SelectedText(*form_->NumberEdit), "12,7");
  Press(Key::kTab, /*shift=*/true);
  EXPECT_EQ(forms::testing::SelectedText(*form_->NameEdit), "Иван");
}

TEST_F(FormsTest, TheFocusedButtonShowsAsTheDefaultAndOnlyIt) {
  using forms::testing::ShowsAsDefault;
  EXPECT_FALSE(ShowsAsDefault(*form_->PressButton));
  EXPECT_FALSE(ShowsAsDefault(*form_->FailButton));
  const struct {
    const forms::TObject* focused;  // after a Tab
    bool pressButton;
    bool failButton;
  } steps[] = {
      {form_->NumberEdit, false, false},
      {form_->PressButton, true, false},
      {form_->FailButton, false, true},
      {form_->NameEdit, false, false},
  };
  for (const auto& step : steps) {
    Press(Key::kTab);
    ASSERT_EQ(Focused(*form_), step.focused);
    EXPECT_EQ(ShowsAsDefault(*form_->PressButton), step.pressButton);
    EXPECT_EQ(ShowsAsDefault(*form_->FailButton), step.failButton);
  }
}

TEST_F(FormsTest, EnterAndSpacePressTheFocusedButton) {
  const struct {
    const char* name;
    Key key;
  } keys[] = {{"Enter", Key::kEnter}, {"keypad Enter", Key::kKeypadEnter}, {"Space", Key::kSpace}};
  for (const auto& key : keys) {
    SCOPED_TRACE(key.name);
    const int before = form_->presses;
    TabTo(form_->PressButton);
    Press(key.key);
    EXPECT_EQ(form_->presses, before + 1);
    EXPECT_EQ(form_->Status->Caption(), "Нажата " + std::to_string(before + 1));
  }
  // Other keys press nothing.
  TabTo(form_->PressButton);
  const int presses = form_->presses;
  EXPECT_FALSE(WhileErrorBoxOpens([] { Press(Key::kEscape); }).shown);
  forms::testing::TypeText("a");
  EXPECT_EQ(form_->presses, presses);
  EXPECT_EQ(Focused(*form_), form_->PressButton);
}

// However a button is pressed, its handler runs once, with the button as
// its Sender.
TEST_F(FormsTest, APressRunsTheHandlerWithTheButtonAsSender) {
  const struct {
    const char* how;
    std::function<void()> press;
  } presses[] = {
      {"by the program", [&] { form_->PressButton->Click(); }},
      {"with the mouse", [&] { forms::testing::ClickWithMouse(*form_->PressButton); }},
      {"with Space",
       [&] {
         forms::testing::Focus(*form_->PressButton);
         Press(Key::kSpace);
       }},
  };
  for (const auto& press : presses) {
    SCOPED_TRACE(press.how);
    const int before = form_->presses;
    form_->pressedBy = nullptr;
    press.press();
    EXPECT_EQ(form_->presses, before + 1);
    EXPECT_EQ(form_->pressedBy, form_->PressButton);
  }
}

TEST_F(FormsTest, ArrowsOnAButtonMoveTheFocusAlongTheTabOrder) {
  const struct {
    const char* name;
    forms::TObject* from;
    Key key;
    const forms::TObject* to;
  } moves[] = {
      {"Right", form_->PressButton, Key::kRight, form_->FailButton},
      {"Down", form_->PressButton, Key::kDown, form_->FailButton},
      {"Left", form_->PressButton, Key::kLeft, form_->NumberEdit},
      {"Up", form_->PressButton, Key::kUp, form_->NumberEdit},
      {"Right wraps", form_->FailButton, Key::kRight, form_->NameEdit},
      {"Down wraps", form_->FailButton, Key::kDown, form_->NameEdit},
      {"Left back", form_->FailButton, Key::kLeft, form_->PressButton},
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(move.name);
    forms::testing::Focus(*move.from);
    ASSERT_EQ(Focused(*form_), move.from);
    // An arrow that pressed the failing button would open the error box.
    EXPECT_FALSE(WhileErrorBoxOpens([&] { Press(move.key); }).shown);
    EXPECT_EQ(Focused(*form_), move.to);
  }
  EXPECT_EQ(form_->presses, 0) << "no button was pressed";
  EXPECT_EQ(form_->Status->Caption(), kReady);
}

TEST_F(FormsTest, EnterAndEscInAnEditBoxDoNothing) {
  const struct {
    const char* name;
    Key key;
  } keys[] = {{"Enter", Key::kEnter}, {"keypad Enter", Key::kKeypadEnter}, {"Esc", Key::kEscape}};
  for (forms::TEdit* edit : {form_->NameEdit, form_->NumberEdit}) {
    for (const auto& key : keys) {
      SCOPED_TRACE(key.name);
      forms::testing::Focus(*edit);
      const std::string before = edit->Text();
      EXPECT_FALSE(WhileErrorBoxOpens([&] { Press(key.key); }).shown);
      EXPECT_EQ(Focused(*form_), edit);
      EXPECT_EQ(edit->Text(), before);
      EXPECT_EQ(form_->presses, 0) << "no button was pressed";
      EXPECT_EQ(form_->Status->Caption(), kReady);
      EXPECT_TRUE(forms::testing::IsShown(*form_));
    }
  }
}

TEST_F(FormsTest, TheFocusComesBackWhenTheWindowIsActiveAgain) {
  TabTo(form_->PressButton);
  forms::testing::OtherWindow other;
  EXPECT_NE(Focused(*form_), form_->PressButton);
  forms::testing::Activate(*form_);
  EXPECT_EQ(Focused(*form_), form_->PressButton);
}

// ---- What a screen reader is told

TEST_F(FormsTest, ControlsAreNamedForScreenReaders) {
  using Role = forms::testing::AccessibleRole;
  const struct {
    const char* concern;
    const forms::TObject* control;
    Role role;
    std::string_view name;
  } cases[] = {
      {"an edit box by its label", form_->NameEdit, Role::kEditableText, "Имя:"},
      {"the other edit box by its own label", form_->NumberEdit, Role::kEditableText, "Число:"},
      {"a button by its caption", form_->PressButton, Role::kButton, "Нажать"},
      {"the other button too", form_->FailButton, Role::kButton, "Ошибка"},
      {"a label by its caption", form_->Heading, Role::kStaticText, "Проверка библиотеки форм"},
      {"a label that labels a box", form_->NameLabel, Role::kStaticText, "Имя:"},
  };
  for (const auto& named : cases) {
    SCOPED_TRACE(named.concern);
    EXPECT_EQ(forms::testing::RoleOf(*named.control), named.role);
    EXPECT_EQ(forms::testing::AccessibleName(*named.control), named.name);
  }
  // A label's new caption is its new name.
  form_->PressButton->Click();
  EXPECT_EQ(forms::testing::AccessibleName(*form_->Status), "Нажата 1");
}

TEST_F(FormsTest, AnEditBoxKeepsItsLabelsNameWhateverItHolds) {
  forms::testing::TypeText("Пётр");
  ASSERT_EQ(form_->NameEdit->Text(), "Пётр");
  EXPECT_EQ(forms::testing::AccessibleName(*form_->NameEdit), "Имя:");
}

// A caption that changes before the user's eyes is news: screen readers
// are told it once, each time it is set, the same caption again too (the
// user asked again); nothing while the form only opens, or is not on the
// screen.
TEST_F(FormsTest, ANewCaptionOnTheScreenIsNewsOnce) {
  using forms::testing::NewsWhile;
  using News = std::vector<std::string>;
  TabTo(form_->PressButton);
  EXPECT_EQ(NewsWhile([] { Press(Key::kSpace); }), News{"Нажата 1"});
  EXPECT_EQ(NewsWhile([] { Press(Key::kEnter); }), News{"Нажата 2"});
  EXPECT_EQ(NewsWhile([&] {
              form_->Status->SetCaption("Готово");
              form_->Status->SetCaption("Готово");
            }),
            (News{"Готово", "Готово"}))
      << "the same caption again";
  EXPECT_EQ(NewsWhile([&] { form_->Lines->SetCaption("Итог:\r\nвсё"); }), News{"Итог:\nвсё"})
      << "a caption of two lines";
  EXPECT_EQ(Focused(*form_), form_->PressButton) << "the focus stays";

  std::unique_ptr<TTestForm> other;
  EXPECT_EQ(NewsWhile([&] { other = forms::CreateForm<TTestForm>(); }), News{})
      << "a form made, not shown";
  EXPECT_EQ(NewsWhile([&] { other->Status->SetCaption("Скрыто"); }), News{})
      << "a label not on the screen";
  EXPECT_EQ(NewsWhile([&] {
              other->Show();
              forms::testing::Activate(*other);
            }),
            News{})
      << "a form opening";
}

// ---- Pasting: an edit box keeps the pasted text up to its first line break

TEST_F(FormsTest, PastedTextKeepsItsFirstLine) {
  const struct {
    std::string_view clipboard;
    std::string_view result;  // pasted over the whole of "12,7"
  } cases[] = {
      {"4,30\r\n", "4,30"}, {"4,30\n5", "4,30"}, {"4,30\r5", "4,30"},
      {"\r\n4,30", ""},     {"4,30", "4,30"},    {"4\t30", "4\t30"},
  };
  for (const auto& pasted : cases) {
    SCOPED_TRACE(std::string(pasted.clipboard));
    form_->NumberEdit->SetText("12,7");
    forms::testing::Focus(*form_->NumberEdit);
    forms::testing::SelectAll(*form_->NumberEdit);
    forms::testing::Paste(pasted.clipboard);
    EXPECT_EQ(form_->NumberEdit->Text(), pasted.result);
  }
}

// The user puts at most 32,767 characters in a box, pasted or typed: the
// start of a longer text goes in, and typing into a full box adds nothing.
TEST_F(FormsTest, AnEditBoxTakesAtMost32767Characters) {
  forms::testing::Focus(*form_->NumberEdit);
  forms::testing::SelectAll(*form_->NumberEdit);
  forms::testing::Paste(std::string(32000, '1') + std::string(8000, '2'));
  EXPECT_TRUE(form_->NumberEdit->Text() == std::string(32000, '1') + std::string(767, '2'))
      << form_->NumberEdit->Text().size() << " characters";
  forms::testing::TypeText("34");
  EXPECT_EQ(form_->NumberEdit->Text().size(), 32767u);
  EXPECT_EQ(form_->NumberEdit->Text().find('3'), std::string::npos);
}

// Where the caret or the selection is: what was before it and after it stays.
TEST_F(FormsTest, PastedTextGoesWhereTheCaretIs) {
  const struct {
    const char* concern;
    std::string_view before;
    int selectionStart;
    int selectionLength;
    std::string_view clipboard;
    std::string_view after;
  } cases[] = {
      {"trailing LF", "", 0, 0, "4,30\n", "4,30"},
      {"trailing CR LF", "", 0, 0, "4,30\r\n", "4,30"},
      {"second line dropped", "", 0, 0, "12,7\nabc", "12,7"},
      {"CR alone", "", 0, 0, "12,7\rabc", "12,7"},
      {"over a selection, text after the caret kept", "100", 0, 2, "25\n", "250"},
      {"into the middle", "1,5", 1, 0, "2\r\n3\n4", "12,5"},
      {"starting with a break: nothing", "100", 3, 0, "\nabc", "100"},
      {"tab goes in", "", 0, 0, "1\t2", "1\t2"},
      {"spaces go in", "", 0, 0, " 12,7 ", " 12,7 "},
  };
  for (const auto& pasted : cases) {
    SCOPED_TRACE(pasted.concern);
    form_->NumberEdit->SetText(pasted.before);
    forms::testing::Focus(*form_->NumberEdit);
    forms::testing::Select(*form_->NumberEdit, pasted.selectionStart, pasted.selectionLength);
    forms::testing::Paste(pasted.clipboard);
    EXPECT_EQ(form_->NumberEdit->Text(), pasted.after);
  }
}

// ---- The error box: an error that leaves a handler shows in it, and the
// form carries on

std::string Digits(std::size_t count) { return std::string(count, '7'); }

TEST_F(FormsTest, AnErrorShowsInTheErrorBoxAndTheFormCarriesOn) {
  const struct {
    const char* name;
    std::string message;  // the error's
    std::string shown;    // the box's
  } cases[] = {
      {"a full stop added", "Деление на ноль", "Деление на ноль."},
      {"a full stop kept", "'abc' is not a valid integer value.",
       "'abc' is not a valid integer value."},
      {"markup stays text", "'<b>1</b>' is not a valid integer value.",
       "'<b>1</b>' is not a valid integer value."},
      // As long as an edit box takes, and more: the whole message.
      {"32,767 digits", "'" + Digits(32767) + "' is not a valid integer value.",
       "'" + Digits(32767) + "' is not a valid integer value."},
  };
  for (const auto& failing : cases) {
    SCOPED_TRACE(failing.name);
    form_->PressButton->Click();  // a caption to keep
    const std::string status = form_->Status->Caption();
    form_->failure = failing.message;
    const auto box = WhileErrorBoxOpens([&] { form_->FailButton->Click(); });
    ASSERT_TRUE(box.shown);
    EXPECT_TRUE(box.text == failing.shown)
        << "shown: " << box.text.substr(0, 80) << "… (" << box.text.size() << " bytes)";
    EXPECT_EQ(box.title, forms::Application->Title());
    EXPECT_EQ(box.title, "forms_test");
    EXPECT_TRUE(box.stopIcon);
    EXPECT_TRUE(box.oneOkButton);
    EXPECT_TRUE(box.modal) << "the window took input while the box was open";
    // The form is as it was, and carries on.
    EXPECT_EQ(form_->Status->Caption(), status);
    EXPECT_EQ(form_->NameEdit->Text(), "Иван");
    EXPECT_EQ(form_->NumberEdit->Text(), "12,7");
    EXPECT_TRUE(forms::testing::IsShown(*form_));
    EXPECT_TRUE(forms::testing::TakesInput(*form_));
    const int presses = form_->presses;
    form_->PressButton->Click();
    EXPECT_EQ(form_->presses, presses + 1);
  }
}

// Whatever a handler throws, the box shows a message, and the next click
// runs the handler again.
TEST_F(FormsTest, AnyErrorLeavingAHandlerShowsInTheErrorBox) {
  const struct {
    const char* concern;
    std::function<void()> fail;
    std::string shown;
  } cases[] = {
      {"standard exception", [] { throw std::runtime_error("Something went wrong"); },
       "Something went wrong."},
      {"message with a full stop", [] { throw std::invalid_argument("Already ends."); },
       "Already ends."},
      {"empty message", [] { throw std::runtime_error(""); }, ""},
      {"not a standard exception", [] { throw 42; }, "Unknown error."},
  };
  for (const auto& failing : cases) {
    SCOPED_TRACE(failing.concern);
    form_->fail = failing.fail;
    const int failures = form_->failures;
    const auto box =
        WhileErrorBoxOpens([&] { forms::testing::ClickWithMouse(*form_->FailButton); });
    ASSERT_TRUE(box.shown);
    EXPECT_TRUE(box.text == failing.shown) << "shown: " << box.text;
    EXPECT_EQ(box.title, "forms_test");
    EXPECT_TRUE(box.stopIcon);
    EXPECT_TRUE(box.oneOkButton);
    EXPECT_TRUE(box.modal) << "the window took input while the box was open";
    // Back in the event loop, the next click runs the handler again.
    EXPECT_TRUE(WhileErrorBoxOpens([&] { form_->FailButton->Click(); }).shown);
    EXPECT_EQ(form_->failures, failures + 2);
    EXPECT_TRUE(forms::testing::IsShown(*form_));
  }
}

// Text without line breaks: a box may break a line where it wraps it.
std::string Unbroken(std::string text) {
  std::erase(text, '\r');
  std::erase(text, '\n');
  return text;
}

std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

bool Inside(const Bounds& inner, const Bounds& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.Right() <= outer.Right() &&
         inner.Bottom() <= outer.Bottom();
}

// Whatever the message, the box lies within the free area of its screen with
// its OK button, and its whole text can be read: every line within the box's
// width, and scrolled to where it does not fit.
TEST_F(FormsTest, EveryMessageShowsWholeWithinTheWorkArea) {
  std::string lines;
  for (int line = 1; line <= 300; ++line) lines += "строка " + std::to_string(line) + "\r";
  const struct {
    const char* concern;
    std::string message;
  } cases[] = {
      {"a short message", "'abc' is not a valid integer value."},
      {"a sentence that wraps", Repeated("12 km ", 60)},
      {"a few lines, each kind of break", "одна\rдве\nтри\r\nчетыре"},
      {"one long word", std::string(5000, 'W')},
      {"one long Cyrillic word", Repeated("Ж", 5000)},
      {"the longest distance's digits", "'" + Digits(32767) + "' is not a valid integer value."},
      {"many short words", Repeated("слово ", 5000)},
      {"a long word among short ones", "Ошибка: " + std::string(3000, 'x') + " конец"},
      {"many lines", lines},
      {"mixed scripts", Repeated("Скорость speed ταχύτητα سرعة מהירות 速度 ǹ̀ 😀 ", 400)},
      {"marks that combine with a space", Repeated("слово \u0301", 3000)},
      {"words for many screens", Repeated("1 ", 16383) + "x"},
      {"tabs", "a\tb\tc"},
  };
  for (const auto& failing : cases) {
    SCOPED_TRACE(failing.concern);
    form_->failure = failing.message;
    const auto box = WhileErrorBoxOpens([&] { form_->FailButton->Click(); });
    ASSERT_TRUE(box.shown);
    // (With the full stop the application adds.)
    EXPECT_TRUE(Unbroken(box.text) == Unbroken(forms::ErrorBoxText(failing.message)))
        << "shown: " << box.text.substr(0, 80) << "… (" << box.text.size() << " bytes)";
    EXPECT_TRUE(Inside(box.frame, box.workArea))
        << ::testing::PrintToString(box.frame) << " beyond "
        << ::testing::PrintToString(box.workArea);
    EXPECT_TRUE(box.okInside);
    EXPECT_TRUE(box.textReadable);
  }
}

TEST_F(FormsTest, TheFocusReturnsWhereItWasAfterTheErrorBox) {
  form_->failure = "'abc' is not a valid integer value.";
  TabTo(form_->FailButton);
  const auto box = WhileErrorBoxOpens([] { Press(Key::kEnter); });
  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.text, "'abc' is not a valid integer value.");
  EXPECT_TRUE(forms::testing::WaitUntilActive(*form_));
  EXPECT_TRUE(forms::testing::TakesInput(*form_));
  EXPECT_EQ(Focused(*form_), form_->FailButton);
  EXPECT_EQ(form_->Status->Caption(), kReady);
}

}  // namespace
