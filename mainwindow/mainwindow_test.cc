// The main window as the user meets it, on every port: what it shows and
// where, the calculation and its report, its errors in the error box, the
// decimal symbol and closing. Written against the forms API and the user at
// the screen (forms/testing/screen_user.h), so the same tests run on Qt
// (offscreen, comma as decimal symbol) and on Win32 (under Wine, in the
// Russian format). What holds for every form (the keyboard and the focus,
// the default button, pasting, scrolling, density, the error box's parts)
// is the forms library's own suite's, forms/testing/forms_test.cc; what
// exists on one platform only stays in that port's tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/application.h"
#include "forms/common/scaling.h"
#include "forms/testing/screen_user.h"
#include "mainwindow/form1_fixture.h"
#include "mainwindow/mainwindow.h"

namespace {

using forms::Bounds;
using forms::testing::ShownText;
using forms::testing::WhileErrorBoxOpens;

constexpr std::string_view kReady = "Программа готова к расчёту";
constexpr std::string_view kStartingReport =
    "Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0,46 км/час";
// The same report as Label4 shows it: each carriage return a line break.
constexpr std::string_view kStartingReportShown =
    "Дистанция: 100 м\nВремя: 12 мин 70 сек \nСкорость: 0,46 км/час";

// The designed window, at 96 dots per inch with a text height of 17 pixels.
constexpr Bounds kFrame{653, 274, 481, 299};
constexpr int kDesignedTextHeight = 17;

enum class Kind { kFittedLabel, kFixedLabel, kEdit, kButton };

struct DesignedControl {
  const char* name;
  Kind kind;
  Bounds bounds;
  std::string_view text;
};

const DesignedControl kControls[] = {
    {"Label1", Kind::kFittedLabel, {16, 40, 106, 17}, "Длина дистанции"},
    {"Label2", Kind::kFittedLabel, {24, 112, 44, 17}, "Время:"},
    {"Label3",
     Kind::kFittedLabel,
     {24, 8, 346, 17},
     "Программа вычислит скорость преодоления дистанции"},
    {"Label4", Kind::kFixedLabel, {48, 152, 217, 97}, kReady},
    {"Edit1", Kind::kEdit, {144, 40, 145, 25}, "100"},
    {"Edit2", Kind::kEdit, {144, 104, 145, 25}, "12,7"},
    {"Button1", Kind::kButton, {328, 176, 121, 25}, "Вычислить"},
    {"Button2", Kind::kButton, {328, 224, 121, 25}, "Завершить"},
};

class Form1Test : public ::testing::Test {
 protected:
  // Each test starts from the window as the program opens it, active.
  void SetUp() override { forms::testing::Activate(*form_.Open()); }
  void TearDown() override { form_.Release(); }

  void Calculate(std::string_view distance, std::string_view time) {
    form_->Edit1->SetText(distance);
    form_->Edit2->SetText(time);
    form_->Button1->Click();
  }

  mainwindow::testing::Form1Fixture form_;
};

// ---- What the window shows, and where

TEST_F(Form1Test, OpensAtItsDesignedPlaceWithItsCaption) {
  EXPECT_EQ(forms::testing::Caption(*form_), "Первая программа ЖРН");
  EXPECT_EQ(forms::testing::Frame(*form_), kFrame);
  EXPECT_FALSE(forms::testing::TitleBarHasButtons(*form_));
  EXPECT_TRUE(forms::testing::Sizeable(*form_));
}

TEST_F(Form1Test, FieldsAreTheDesignedControlsShowingTheirTexts) {
  const forms::TObject* fields[] = {form_->Label1, form_->Label2, form_->Label3,  form_->Label4,
                                    form_->Edit1,  form_->Edit2,  form_->Button1, form_->Button2};
  ASSERT_EQ(std::size(fields), std::size(kControls));
  for (std::size_t i = 0; i < std::size(kControls); ++i) {
    const DesignedControl& designed = kControls[i];
    SCOPED_TRACE(designed.name);
    ASSERT_NE(fields[i], nullptr);
    EXPECT_EQ(form_->FindComponent(designed.name), fields[i]);
    EXPECT_TRUE(forms::testing::IsShown(*fields[i]));
    EXPECT_EQ(ShownText(*fields[i]), designed.text);
  }
  // The same texts through the API.
  EXPECT_EQ(form_->Label4->Caption(), kReady);
  EXPECT_EQ(form_->Edit1->Text(), "100");
  EXPECT_EQ(form_->Edit2->Text(), "12,7");
  EXPECT_EQ(form_->Button1->Caption(), "Вычислить");
  EXPECT_EQ(form_->Button2->Caption(), "Завершить");
}

// At the density the test runs in (its environment chooses it): every
// control stands at its designed place, its edges scaled by the height of
// "0" in the window's font against the designed 17 pixels, the self-sizing
// labels fitted to their texts and the edit boxes that height plus 8 pixels
// high. How every form follows the density is the forms library's own
// suite's (forms/testing/forms_test.cc).
TEST_F(Form1Test, TheControlsStandAtTheirDesignedPlaces) {
  const int textHeight = forms::testing::TextHeight(*form_);
  if (forms::testing::PixelsPerInch(*form_) == 96) {
    EXPECT_EQ(textHeight, kDesignedTextHeight);
  }
  for (const DesignedControl& designed : kControls) {
    SCOPED_TRACE(designed.name);
    const forms::TObject& control = *form_->FindComponent(designed.name);
    Bounds expected = forms::ScaleBounds(designed.bounds, textHeight, kDesignedTextHeight);
    if (designed.kind == Kind::kFittedLabel) {
      const Bounds extent = forms::testing::TextExtent(*form_, designed.text);
      expected.width = extent.width;
      expected.height = extent.height;
    } else if (designed.kind == Kind::kEdit) {
      expected.height = textHeight + 8;
    }
    EXPECT_EQ(forms::testing::Place(control), expected);
    EXPECT_EQ(forms::testing::WrapsWords(control), designed.kind == Kind::kFixedLabel);
  }
}

// ---- Calculating

TEST_F(Form1Test, TheStartingTextsGiveTheStartingReportEveryTime) {
  form_->Button1->Click();
  EXPECT_EQ(form_->Label4->Caption(), kStartingReport);
  EXPECT_EQ(ShownText(*form_->Label4), kStartingReportShown);
  EXPECT_EQ(forms::testing::Place(*form_->Label4), (Bounds{48, 152, 217, 97}));
  form_->Button1->Click();
  EXPECT_EQ(form_->Label4->Caption(), kStartingReport);
}

TEST_F(Form1Test, ANewTimeReplacesTheWholeReport) {
  form_->Button1->Click();
  Calculate("100", "0,5");
  EXPECT_EQ(form_->Label4->Caption(),
            "Дистанция: 100 м\rВремя: 0 мин 50 сек \rСкорость: 7,20 км/час");
}

TEST_F(Form1Test, ClickingTheButtonWithTheMouseCalculates) {
  forms::testing::ClickWithMouse(*form_->Button1);
  EXPECT_EQ(form_->Label4->Caption(), kStartingReport);
}

// ---- The error box: the calculation's errors (speed/speed_test.cc holds
// them all) reach it through the window, which then carries on

std::string Digits(std::size_t count) { return std::string(count, '7'); }

TEST_F(Form1Test, AnErrorShowsInTheErrorBoxAndTheWindowCarriesOn) {
  const struct {
    const char* name;
    std::string distance;
    std::string_view time;
    std::string message;
  } cases[] = {
      {"distance not a number", "abc", "12,7", "'abc' is not a valid integer value."},
      {"markup stays text", "<b>1</b>", "1", "'<b>1</b>' is not a valid integer value."},
      {"a full stop for a comma", "100", "12.7", "'12.7' is not a valid floating point value."},
      {"zero time", "100", "0", "Floating point division by zero."},
      // As long as an edit box takes: the whole message, however long.
      {"32,767 digits", Digits(32767), "12,7",
       "'" + Digits(32767) + "' is not a valid integer value."},
  };
  for (const auto& failing : cases) {
    SCOPED_TRACE(failing.name);
    Calculate("100", "12,7");  // a report to keep
    form_->Edit1->SetText(failing.distance);
    form_->Edit2->SetText(failing.time);
    ASSERT_EQ(form_->Edit1->Text(), failing.distance) << "the edit box cut the text";
    const auto box = WhileErrorBoxOpens([&] { form_->Button1->Click(); });
    ASSERT_TRUE(box.shown);
    EXPECT_TRUE(box.text == failing.message)
        << "shown: " << box.text.substr(0, 80) << "… (" << box.text.size() << " bytes)";
    EXPECT_EQ(box.title, forms::Application->Title());
    EXPECT_EQ(box.title, "mainwindow_test");
    // The window is as it was, and carries on.
    EXPECT_EQ(form_->Label4->Caption(), kStartingReport);
    EXPECT_TRUE(form_->Edit1->Text() == failing.distance);
    EXPECT_EQ(form_->Edit2->Text(), failing.time);
    EXPECT_TRUE(forms::testing::IsShown(*form_));
    EXPECT_TRUE(forms::testing::TakesInput(*form_));
    Calculate("100", "1");
    EXPECT_EQ(form_->Label4->Caption(),
              "Дистанция: 100 м\rВремя: 1 мин 0 сек \rСкорость: 6,00 км/час");
  }
}

TEST_F(Form1Test, TheStartingCaptionStaysAfterAFailure) {
  form_->Edit2->SetText("0");
  EXPECT_TRUE(WhileErrorBoxOpens([&] { form_->Button1->Click(); }).shown);
  EXPECT_EQ(form_->Label4->Caption(), kReady);
}

// ---- The decimal symbol of the user's regional settings

TEST_F(Form1Test, ADecimalSymbolChangedInTheSettingsCountsFromTheNextCalculation) {
  EXPECT_EQ(forms::Application->DecimalSeparator(), U',');
  form_->Button1->Click();
  EXPECT_EQ(form_->Label4->Caption(), kStartingReport);
  {
    const forms::testing::UsersDecimalSymbol fullStop(U'.');
    EXPECT_EQ(forms::Application->DecimalSeparator(), U'.');
    const auto box = WhileErrorBoxOpens([&] { form_->Button1->Click(); });
    EXPECT_EQ(box.text, "'12,7' is not a valid floating point value.");
    Calculate("100", "12.7");
    EXPECT_EQ(form_->Label4->Caption(),
              "Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0.46 км/час");
  }
  EXPECT_EQ(forms::Application->DecimalSeparator(), U',');
}

// ---- Closing

TEST_F(Form1Test, FinishClosesTheWindow) {
  form_->Button2->Click();
  EXPECT_FALSE(forms::testing::IsShown(*form_));
}

// Closing the main form ends the event loop, and Run returns 0. Last: the
// application's main form is made once and lives as long as the program, so
// each case shows it again.
class Form1MainTest : public ::testing::TestWithParam<bool> {};

TEST_P(Form1MainTest, ClosingTheMainFormEndsRunWithZero) {
  const bool byButton = GetParam();
  if (forms::Application->MainForm() == nullptr) forms::Application->CreateForm(Form1);
  Form1 = static_cast<TForm1*>(forms::Application->MainForm());
  ASSERT_NE(Form1, nullptr);
  forms::testing::WhenTheLoopRuns([byButton] {
    EXPECT_TRUE(forms::testing::IsShown(*Form1));
    if (byButton) {
      Form1->Button2->Click();
    } else {
      forms::testing::RequestClose(*Form1);
    }
  });
  EXPECT_EQ(forms::Application->Run(), 0);
  EXPECT_FALSE(forms::testing::IsShown(*Form1));
}

INSTANTIATE_TEST_SUITE_P(Closes, Form1MainTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& byButton) {
                           return byButton.param ? "ByFinish" : "ByACloseRequest";
                         });

}  // namespace
