// The program's window on Windows: what it shows, where, in which font at
// each density, how it answers the keyboard, the clipboard, errors and a
// change of the regional settings, and closing. Real messages through the
// message loop; under Wine in the tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/application.h"
#include "forms/common/scaling.h"
#include "forms/win32/testing.h"
#include "mainwindow/mainwindow.h"

namespace {

using forms::testing::Activate;
using forms::testing::PlaceInParent;
using forms::testing::PressKey;
using forms::testing::Pump;
using forms::testing::Style;
using forms::testing::WindowText;

// Label4 holds this text until a calculation replaces it, so a test that still finds it there
// knows that no report was written.
constexpr wchar_t kReady[] = L"Программа готова к расчёту";

// Gives each test a new form, already active, so texts, focus and scroll positions changed by one
// test do not reach the next. The form's own objects are used for actions, and the native windows
// behind them are read for the results.
class Form1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = forms::CreateForm<TForm1>();
    // The fixture owns the form. Form1 only points to it, for code that reaches the window through
    // the global.
    Form1 = form_.get();
    // Without activation the form would not have the keyboard focus, and the key tests start from
    // the focus that this gives.
    Activate(form_->Handle());
  }

  void TearDown() override {
    // The global is cleared once the form is gone, so that it does not go on pointing to a
    // destroyed form between tests.
    form_.reset();
    Form1 = nullptr;
  }

  // GetFocus sees only the calling thread's windows, and gives null when none of them has the
  // focus.
  HWND Focus() const { return GetFocus(); }

  // The text as the native window holds it. It can differ from the control's own Caption(): a line
  // break is "\r" there and "\r\n" here.
  static std::wstring Text(const forms::TWinControl* control) {
    return WindowText(control->Handle());
  }

  // The selection as its first position and the one after its last: "100" selected whole gives {0,
  // 3}, and an empty selection gives two equal numbers.
  static std::pair<DWORD, DWORD> Selection(const forms::TEdit* edit) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }

  std::unique_ptr<TForm1> form_;
};

// ---- What the window shows, and where

TEST_F(Form1Test, OpensWhereTheDescriptionSaysWithItsCaptionAndFrame) {
  // GetWindowRect counts the frame and the title bar, so 481 by 299 is the outer size, in screen
  // coordinates.
  RECT frame{};
  GetWindowRect(form_->Handle(), &frame);
  EXPECT_EQ(frame.left, 653);
  EXPECT_EQ(frame.top, 274);
  EXPECT_EQ(frame.right - frame.left, 481);
  EXPECT_EQ(frame.bottom - frame.top, 299);
  EXPECT_EQ(WindowText(form_->Handle()), L"Первая программа ЖРН");
  const LONG_PTR style = Style(form_->Handle());
  EXPECT_EQ(style & WS_SYSMENU, 0) << "no system menu, so no title-bar buttons";
  EXPECT_NE(style & WS_MAXIMIZEBOX, 0);
  EXPECT_NE(style & WS_MINIMIZEBOX, 0);
  EXPECT_NE(style & WS_THICKFRAME, 0);
  EXPECT_NE(style & WS_CAPTION, 0);
  EXPECT_NE(forms::testing::ExStyle(form_->Handle()) & WS_EX_APPWINDOW, 0);
  // A window class may name a system colour in place of a brush, as the colour's index plus one,
  // since zero would mean no brush at all.
  EXPECT_EQ(GetClassLongPtrW(form_->Handle(), GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);
}

TEST_F(Form1Test, ControlsSitAtTheirDesignedPlacesWithTheirTexts) {
  // At the design density: the labels fit their texts from their designed
  // corners, the edit boxes are 25 pixels high, the rest as designed.
  struct Expected {
    const forms::TWinControl* control;
    const wchar_t* className;
    const wchar_t* text;
    int left, top, width, height;  // width or height -1: fitted to the text
  };
  // Label4 is the one label with a size of its own, which leaves room for the report's lines; the
  // other three are as large as their texts.
  const Expected expected[] = {
      {form_->Label1, L"Static", L"Длина дистанции", 16, 40, -1, -1},
      {form_->Label2, L"Static", L"Время:", 24, 112, -1, -1},
      {form_->Label3, L"Static", L"Программа вычислит скорость преодоления дистанции", 24, 8, -1,
       -1},
      {form_->Label4, L"Static", kReady, 48, 152, 217, 97},
      {form_->Edit1, L"Edit", L"100", 144, 40, 145, 25},
      {form_->Edit2, L"Edit", L"12,7", 144, 104, 145, 25},
      {form_->Button1, L"Button", L"Вычислить", 328, 176, 121, 25},
      {form_->Button2, L"Button", L"Завершить", 328, 224, 121, 25},
  };
  for (const Expected& control : expected) {
    SCOPED_TRACE(forms::win32::Narrow(control.text));
    const HWND window = control.control->Handle();
    // The controls are children of the client window, not of the form, so the places read below
    // are relative to the client window.
    EXPECT_EQ(GetParent(window), form_->ClientHandle());
    // Window class names are compared without regard to case, as Windows itself treats them.
    EXPECT_EQ(lstrcmpiW(forms::testing::ClassName(window).c_str(), control.className), 0);
    EXPECT_EQ(Text(control.control), control.text);
    const RECT place = PlaceInParent(window);
    EXPECT_EQ(place.left, control.left);
    EXPECT_EQ(place.top, control.top);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    EXPECT_EQ(font, form_->Font());
    // Measured with the flags that match the labels: an ampersand is an ordinary character and not
    // a shortcut mark, and tabs are expanded. The result counts only where the table has -1.
    SIZE fitted = forms::win32::TextExtent(font, control.text, DT_NOPREFIX | DT_EXPANDTABS);
    EXPECT_EQ(place.right - place.left, control.width < 0 ? fitted.cx : control.width);
    EXPECT_EQ(place.bottom - place.top, control.height < 0 ? fitted.cy : control.height);
  }
  // The client window holding them is at the client area's top-left corner.
  EXPECT_EQ(PlaceInParent(form_->ClientHandle()).left, 0);
  EXPECT_EQ(PlaceInParent(form_->ClientHandle()).top, 0);
}

TEST_F(Form1Test, ControlsHaveTheirNativeStyles) {
  for (const forms::TEdit* edit : {form_->Edit1, form_->Edit2}) {
    const LONG_PTR style = Style(edit->Handle());
    EXPECT_NE(style & ES_AUTOHSCROLL, 0);
    EXPECT_NE(style & WS_TABSTOP, 0);
    EXPECT_EQ(style & ES_NOHIDESEL, 0) << "the selection hides without the focus";
    EXPECT_EQ(style & ES_MULTILINE, 0);
    EXPECT_NE(forms::testing::ExStyle(edit->Handle()) & WS_EX_CLIENTEDGE, 0);
    EXPECT_EQ(SendMessageW(edit->Handle(), EM_GETLIMITTEXT, 0, 0), 32767);
  }
  for (const forms::TLabel* label : {form_->Label1, form_->Label2, form_->Label3, form_->Label4}) {
    const LONG_PTR style = Style(label->Handle());
    EXPECT_NE(style & SS_NOPREFIX, 0);
    // The type is a number within the style and SS_LEFT is zero, so it has to be masked out and
    // compared whole. SS_LEFT wraps its text at the label's width, which Label4 needs; the fitted
    // labels stay on one line.
    EXPECT_EQ(style & SS_TYPEMASK, label == form_->Label4 ? SS_LEFT : SS_LEFTNOWORDWRAP);
  }
  for (const forms::TButton* button : {form_->Button1, form_->Button2}) {
    EXPECT_NE(Style(button->Handle()) & WS_TABSTOP, 0);
  }
}

// ---- Density: the form's font and the scaling of its controls

struct DensityCase {
  int dpi;
  int fontHeight;  // the character height asked for: 15 at 96 dpi
};

// Runs the fixture's form through one density per parameter, starting from a new form each time.
class Form1DensityTest : public Form1Test, public ::testing::WithParamInterface<DensityCase> {};

TEST_P(Form1DensityTest, FontAndControlsFollowTheDensity) {
  const DensityCase density = GetParam();
  RECT frame{};
  GetWindowRect(form_->Handle(), &frame);
  // Windows suggests the frame it thinks right at the new density; the
  // form takes it (here: the same one).
  SendMessageW(form_->Handle(), WM_DPICHANGED, MAKEWPARAM(density.dpi, density.dpi),
               reinterpret_cast<LPARAM>(&frame));
  // SendMessageW returns only after the form has handled the change, so the results can be read at
  // once.
  EXPECT_EQ(form_->PixelsPerInch(), density.dpi);
  LOGFONTW font{};
  ASSERT_NE(GetObjectW(form_->Font(), sizeof font, &font), 0);
  // A negative lfHeight asks for the height of the characters; a positive one would ask for the
  // whole cell, with the internal leading, and give smaller letters.
  EXPECT_EQ(font.lfHeight, -density.fontHeight);
  EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET);
  EXPECT_EQ(font.lfWeight, FW_NORMAL);
  // Scaling goes by the measured height of the text, not by the dpi: ScaleBounds gets the present
  // font's height and the height the form was designed with. The two ratios can differ a little,
  // because font heights are whole pixels.
  const int textHeight = forms::win32::TextHeight(form_->Font());
  EXPECT_EQ(form_->TextHeight(), textHeight);
  RECT after{};
  GetWindowRect(form_->Handle(), &after);
  EXPECT_TRUE(EqualRect(&frame, &after)) << "the window's own size and place are not scaled";
  const forms::FormDescription& description = form_->Description();
  for (const forms::ControlDescription& designed : description.controls) {
    SCOPED_TRACE(std::string(designed.name));
    const forms::TWinControl* control = form_->Control(designed.name);
    const forms::Bounds scaled =
        forms::ScaleBounds(designed.bounds, textHeight, description.textHeight);
    const RECT place = PlaceInParent(control->Handle());
    EXPECT_EQ(place.left, scaled.left);
    EXPECT_EQ(place.top, scaled.top);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(control->Handle(), WM_GETFONT, 0, 0)),
              form_->Font());
    switch (designed.type) {
      case forms::ControlClass::kEdit:
        EXPECT_EQ(place.right - place.left, scaled.width);
        // A box's height follows the font and not its designed height: text 17 pixels high gives
        // the 25 pixels expected at the design density.
        EXPECT_EQ(place.bottom - place.top, textHeight + 8);
        break;
      case forms::ControlClass::kButton:
        EXPECT_EQ(place.right - place.left, scaled.width);
        EXPECT_EQ(place.bottom - place.top, scaled.height);
        break;
      case forms::ControlClass::kLabel:
        if (!designed.autoSize) {
          EXPECT_EQ(place.right - place.left, scaled.width);
          EXPECT_EQ(place.bottom - place.top, scaled.height);
        } else {
          // The text is read back from the window, so the label is measured with what it shows
          // now.
          const SIZE fitted = forms::win32::TextExtent(form_->Font(), WindowText(control->Handle()),
                                                       DT_NOPREFIX | DT_EXPANDTABS);
          EXPECT_EQ(place.right - place.left, fitted.cx);
          EXPECT_EQ(place.bottom - place.top, fitted.cy);
        }
        break;
    }
  }
}

// The heights are 15 × dpi / 96, rounded to the nearest pixel with halves going up: 120 dpi gives
// 18.75, so 19, and 144 dpi gives 22.5, so 23.
INSTANTIATE_TEST_SUITE_P(Densities, Form1DensityTest,
                         ::testing::Values(DensityCase{96, 15}, DensityCase{120, 19},
                                           DensityCase{144, 23}),
                         [](const auto& density) {
                           return std::to_string(density.param.dpi) + "dpi";
                         });

TEST_F(Form1Test, ScrollBarsAppearOnlyWhenTheControlsDoNotFit) {
  const LONG_PTR fits = Style(form_->Handle());
  EXPECT_EQ(fits & (WS_HSCROLL | WS_VSCROLL), 0);
  // Too small both ways: Button2 ends at 328 + 121 = 449 across and 224 + 25 = 249 down.
  // SWP_NOMOVE makes the two zeros before the size count for nothing.
  SetWindowPos(form_->Handle(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  EXPECT_NE(Style(form_->Handle()) & WS_HSCROLL, 0);
  EXPECT_NE(Style(form_->Handle()) & WS_VSCROLL, 0);
  // Scrolled to the end, the last control's corner is at the client area's.
  SendMessageW(form_->Handle(), WM_VSCROLL, SB_BOTTOM, 0);
  // SB_BOTTOM has the same value as SB_RIGHT, so for the horizontal bar it means the right end.
  SendMessageW(form_->Handle(), WM_HSCROLL, SB_BOTTOM, 0);
  RECT client{};
  GetClientRect(form_->Handle(), &client);
  RECT button{};
  GetWindowRect(form_->Button2->Handle(), &button);
  // Turns the rectangle from screen to client coordinates. It is passed as two points, its
  // top-left and bottom-right corners.
  MapWindowPoints(HWND_DESKTOP, form_->Handle(), reinterpret_cast<POINT*>(&button), 2);
  EXPECT_EQ(button.right, client.right);
  EXPECT_EQ(button.bottom, client.bottom);
  // Enlarged again, the controls go back to their places.
  SetWindowPos(form_->Handle(), nullptr, 0, 0, 900, 700, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  EXPECT_EQ(Style(form_->Handle()) & (WS_HSCROLL | WS_VSCROLL), 0);
  GetWindowRect(form_->Button2->Handle(), &button);
  MapWindowPoints(HWND_DESKTOP, form_->Handle(), reinterpret_cast<POINT*>(&button), 2);
  // These are the designed coordinates again, which holds only if the scroll position went back to
  // zero along with the bars.
  EXPECT_EQ(button.left, 328);
  EXPECT_EQ(button.top, 224);
}

// ---- Keys

TEST_F(Form1Test, StartsInTheFirstBoxWithItsTextSelected) {
  EXPECT_EQ(Focus(), form_->Edit1->Handle());
  EXPECT_EQ(Selection(form_->Edit1), std::make_pair(DWORD{0}, DWORD{3}));
}

TEST_F(Form1Test, TabAndShiftTabFollowTheTabOrderAndWrap) {
  // The window that has the focus after each Tab, starting from Edit1. The last step wraps round
  // to Edit1, which is where the way back begins.
  const HWND forward[] = {form_->Edit2->Handle(), form_->Button1->Handle(),
                          form_->Button2->Handle(), form_->Edit1->Handle()};
  for (const HWND expected : forward) {
    PressKey(VK_TAB);
    EXPECT_EQ(Focus(), expected);
  }
  const HWND back[] = {form_->Button2->Handle(), form_->Button1->Handle(), form_->Edit2->Handle(),
                       form_->Edit1->Handle()};
  for (const HWND expected : back) {
    PressKey(VK_TAB, forms::testing::kShift);
    EXPECT_EQ(Focus(), expected);
  }
  EXPECT_EQ(Text(form_->Edit1), L"100") << "Tab types nothing";
}

TEST_F(Form1Test, KeyboardFocusSelectsTheWholeText) {
  PressKey(VK_TAB);
  EXPECT_EQ(Focus(), form_->Edit2->Handle());
  // The whole of "12,7" is four characters.
  EXPECT_EQ(Selection(form_->Edit2), std::make_pair(DWORD{0}, DWORD{4}));
}

TEST_F(Form1Test, ArrowKeysOnAButtonMoveAlongTheTabOrder) {
  form_->Button1->SetFocus();
  struct Step {
    int key;
    HWND expected;
  };
  // Each step starts where the one before it ended. Right and Down go forward, Left and Up go
  // back. The Tab steps are there because an arrow key in an edit box moves the caret, so the
  // focus has to be brought back to a button first.
  const Step steps[] = {
      {VK_RIGHT, form_->Button2->Handle()}, {VK_DOWN, form_->Edit1->Handle()},
      {VK_TAB, form_->Edit2->Handle()},     {VK_TAB, form_->Button1->Handle()},
      {VK_LEFT, form_->Edit2->Handle()},    {VK_TAB, form_->Button1->Handle()},
      {VK_UP, form_->Edit2->Handle()},
  };
  for (const Step& step : steps) {
    PressKey(step.key);
    EXPECT_EQ(Focus(), step.expected) << "key " << step.key;
  }
}

TEST_F(Form1Test, TheFocusedButtonIsTheDefaultOneAndNoButtonIsWhileABoxHasTheFocus) {
  // The button type is a number and not a set of flags: other types share the bit of
  // BS_DEFPUSHBUTTON, so the masked value is compared whole.
  auto isDefault = [](const forms::TButton* button) {
    return (Style(button->Handle()) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
  };
  EXPECT_FALSE(isDefault(form_->Button1));
  EXPECT_FALSE(isDefault(form_->Button2));
  // Two Tabs, past Edit2, to reach Button1 from Edit1.
  PressKey(VK_TAB);
  PressKey(VK_TAB);
  EXPECT_TRUE(isDefault(form_->Button1));
  EXPECT_FALSE(isDefault(form_->Button2));
  PressKey(VK_TAB);
  EXPECT_FALSE(isDefault(form_->Button1));
  EXPECT_TRUE(isDefault(form_->Button2));
  PressKey(VK_TAB);
  EXPECT_FALSE(isDefault(form_->Button1));
  EXPECT_FALSE(isDefault(form_->Button2));
}

TEST_F(Form1Test, EnterAndSpacePressTheFocusedButton) {
  for (const int key : {VK_RETURN, VK_SPACE}) {
    // Emptied for each key, so that the report left by Enter cannot pass for the result of Space.
    form_->Label4->SetCaption("");
    form_->Button1->SetFocus();
    PressKey(key);
    EXPECT_EQ(Text(form_->Label4),
              L"Дистанция: 100 м\r\nВремя: 12 мин 70 сек \r\nСкорость: 0,46 км/час")
        << "key " << key;
  }
}

TEST_F(Form1Test, EnterAndEscInABoxDoNothing) {
  for (forms::TEdit* edit : {form_->Edit1, form_->Edit2}) {
    edit->SetFocus();
    const std::wstring before = Text(edit);
    for (const int key : {VK_RETURN, VK_ESCAPE}) {
      PressKey(key);
      EXPECT_EQ(Focus(), edit->Handle());
      EXPECT_EQ(Text(edit), before);
      // A report here would mean that Enter had pressed a button from inside the box.
      EXPECT_EQ(Text(form_->Label4), kReady);
    }
  }
  EXPECT_TRUE(IsWindowVisible(form_->Handle()));
}

TEST_F(Form1Test, TypedTextGoesInUnfiltered) {
  // The expected text has nothing left of the starting "12,7": it is selected when the typing
  // begins, so the first character replaces it.
  form_->Edit2->SetFocus();
  forms::testing::Type(L"4,3 мин; ½ & €");
  EXPECT_EQ(form_->Edit2->Text(), "4,3 мин; ½ & €");
}

TEST_F(Form1Test, TheFocusComesBackWhenTheWindowIsActiveAgain) {
  // Button1 and not Edit1, where a new form starts: only a form that remembers its last focus can
  // pass.
  form_->Button1->SetFocus();
  // A top-level window with no owner and no tie to the form, so activating it takes the activation
  // and the focus away from the form.
  HWND other = CreateWindowExW(0, L"Static", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                               nullptr, nullptr, nullptr);
  Activate(other);
  EXPECT_NE(Focus(), form_->Button1->Handle());
  Activate(form_->Handle());
  EXPECT_EQ(Focus(), form_->Button1->Handle());
  DestroyWindow(other);
}

// ---- Pasting

TEST_F(Form1Test, PastedTextKeepsItsFirstLine) {
  struct Case {
    const wchar_t* clipboard;
    const wchar_t* result;  // pasted over the whole of "12,7"
  };
  // The text is cut at the first "\r" or "\n", whichever comes first. A break at the very start
  // leaves nothing, and that still replaces the selection; a tab is not a break and stays.
  const Case cases[] = {
      {L"4,30\r\n", L"4,30"}, {L"4,30\n5", L"4,30"}, {L"4,30\r5", L"4,30"},
      {L"\r\n4,30", L""},     {L"4,30", L"4,30"},    {L"4\t30", L"4\t30"},
  };
  for (const Case& pasted : cases) {
    form_->Edit2->SetText("12,7");
    form_->Edit2->SetFocus();
    // From 0 to -1 selects everything, so the result holds only what was pasted.
    SendMessageW(form_->Edit2->Handle(), EM_SETSEL, 0, -1);
    forms::testing::SetClipboardText(pasted.clipboard);
    PressKey('V', forms::testing::kControl);
    EXPECT_EQ(Text(form_->Edit2), pasted.result);
  }
}

TEST_F(Form1Test, ReplacingTheSelectionKeepsTheFirstLine) {
  form_->Edit1->SetText("1000");
  // Selects the two middle zeros of "1000". They give way to "23", the part before the break,
  // which makes 1, 23, 0.
  SendMessageW(form_->Edit1->Handle(), EM_SETSEL, 1, 3);
  SendMessageW(form_->Edit1->Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"23\r\n4"));
  EXPECT_EQ(form_->Edit1->Text(), "1230");
}

// ---- Calculating, errors

TEST_F(Form1Test, CalculatesTheStartingTexts) {
  // 12,7 counts as 12 minutes and 70 seconds, 790 seconds in all; 100 metres in that time is
  // 0.4557 km/h, shown as 0,46.
  form_->Button1->Click();
  EXPECT_EQ(form_->Label4->Caption(),
            "Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0,46 км/час");
  EXPECT_EQ(Text(form_->Label4),
            L"Дистанция: 100 м\r\nВремя: 12 мин 70 сек \r\nСкорость: 0,46 км/час");
}

TEST_F(Form1Test, AnErrorIsShownInTheErrorBoxAndTheWindowCarriesOn) {
  form_->Edit1->SetText("abc");
  // One Tab from here lands on Button1, which Enter then presses.
  form_->Edit2->SetFocus();
  // Has to exist before Enter is pressed, because the box opens and closes again within that key
  // press.
  forms::testing::MessageBoxWatcher watcher;
  PressKey(VK_TAB);
  PressKey(VK_RETURN);
  // Stops the test when no box was seen, since front() of an empty list is undefined.
  ASSERT_EQ(watcher.Seen().size(), 1u);
  const forms::testing::MessageBoxSeen& box = watcher.Seen().front();
  EXPECT_EQ(box.text, L"'abc' is not a valid integer value.");
  EXPECT_EQ(box.caption, forms::win32::Widen(forms::Application->Title()));
  EXPECT_EQ(box.icon, LoadIconW(nullptr, IDI_HAND));
  EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
  EXPECT_EQ(box.owner, form_->Handle());
  EXPECT_FALSE(box.ownerEnabled) << "the window takes no input while the box is open";
  EXPECT_EQ(Text(form_->Label4), kReady);
  // After the box closes, the focus is back on the button that caused the error, and the window
  // takes input again.
  EXPECT_EQ(Focus(), form_->Button1->Handle());
  EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
}

// ---- Regional settings

TEST_F(Form1Test, ADecimalSymbolChangedInTheSettingsCountsFromTheNextCalculation) {
  // A first calculation with the comma shows that the same form follows the change, without being
  // created again.
  form_->Button1->Click();
  EXPECT_EQ(form_->Label4->Caption(),
            "Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0,46 км/час");
  forms::testing::DecimalSymbolSetting fullStop(L".");
  EXPECT_EQ(forms::Application->DecimalSeparator(), U'.');
  {
    // The watcher ends with this block, before the calculation that must succeed without a box.
    forms::testing::MessageBoxWatcher watcher;
    form_->Button1->Click();
    ASSERT_EQ(watcher.Seen().size(), 1u);
    // With a full stop as the separator, reading stops at the comma after "12", and text left over
    // makes the number invalid. The box adds the final full stop, which StrToFloat's message does
    // not have.
    EXPECT_EQ(watcher.Seen().front().text, L"'12,7' is not a valid floating point value.");
  }
  form_->Edit2->SetText("12.7");
  form_->Button1->Click();
  // The new symbol is used both for reading 12.7 and for writing 0.46.
  EXPECT_EQ(form_->Label4->Caption(),
            "Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0.46 км/час");
}

// ---- Closing

TEST_F(Form1Test, FinishClosesTheWindow) {
  form_->Button2->Click();
  EXPECT_FALSE(IsWindowVisible(form_->Handle()));
}

// Last: the application's main form lives as long as the program.
TEST(Form1MainTest, ClosingTheMainFormEndsRunWithZero) {
  // Created through the application and not by the fixture, which is what makes it the main form.
  forms::Application->CreateForm(Form1);
  ASSERT_EQ(forms::Application->MainForm(), Form1);
  // Posted and not sent: the message waits in the queue until Run's loop takes it, while a sent
  // one would close the form before Run had started.
  PostMessageW(Form1->Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(forms::Application->Run(), 0);
  EXPECT_FALSE(IsWindowVisible(Form1->Handle()));
}

}  // namespace
