// The main window on Windows as Windows sees it: the window's and the
// controls' classes and styles, the font's character set and weight at each
// density, the edit boxes' own messages, and the error box's owner. What the
// user meets on every port is in mainwindow_test.cc. Under Wine in the tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/application.h"
#include "forms/testing/screen_user.h"
#include "forms/win32/natives.h"
#include "forms/win32/testing/testing.h"
#include "mainwindow/form1_fixture.h"
#include "mainwindow/mainwindow.h"

namespace {

using forms::testing::ExStyle;
using forms::testing::Style;

class Form1ControlsTest : public ::testing::Test {
 protected:
  // Activation matters because the focus checks and the simulated key presses below need the form
  // to be the active window.
  void SetUp() override { forms::testing::Activate(*form_.Open()); }
  void TearDown() override { form_.Release(); }

  mainwindow::testing::Form1Fixture form_;
};

TEST_F(Form1ControlsTest, TheWindowIsASizeableTaskBarWindowWithoutASystemMenu) {
  const LONG_PTR style = Style(forms::win32::Native(*form_).Handle());
  // Windows draws title-bar buttons only along with WS_SYSMENU, so the maximise and minimise
  // styles required below add none; they only allow those actions by other means.
  EXPECT_EQ(style & WS_SYSMENU, 0) << "no system menu, so no title-bar buttons";
  EXPECT_NE(style & WS_CAPTION, 0);
  EXPECT_NE(style & WS_THICKFRAME, 0);
  // Maximised by a double-click on the title bar, minimised by the task bar.
  EXPECT_NE(style & WS_MAXIMIZEBOX, 0);
  EXPECT_NE(style & WS_MINIMIZEBOX, 0);
  EXPECT_NE(ExStyle(forms::win32::Native(*form_).Handle()) & WS_EX_APPWINDOW, 0);
  // A window class may name a system colour plus one in place of a brush handle; the one added
  // keeps colour 0 apart from "no brush".
  EXPECT_EQ(GetClassLongPtrW(forms::win32::Native(*form_).Handle(), GCLP_HBRBACKGROUND),
            COLOR_BTNFACE + 1);
  // The client window holding the controls is at the client area's corner.
  const RECT client = forms::testing::PlaceInParent(forms::win32::Native(*form_).ClientHandle());
  // The client window sits at the negated scroll position, so a corner at 0, 0 also shows that the
  // form opens unscrolled.
  EXPECT_EQ(client.left, 0);
  EXPECT_EQ(client.top, 0);
}

TEST_F(Form1ControlsTest, ControlsAreTheSystemsOwnWithTheirStyles) {
  const struct {
    const forms::TObject* control;
    const wchar_t* className;
  } classes[] = {
      {form_->Label1, L"Static"},  {form_->Label2, L"Static"},  {form_->Label3, L"Static"},
      {form_->Label4, L"Static"},  {form_->Edit1, L"Edit"},     {form_->Edit2, L"Edit"},
      {form_->Button1, L"Button"}, {form_->Button2, L"Button"},
  };
  for (const auto& expected : classes) {
    // NativeControl gives nullptr for anything but a label, an edit or a button, so a row of
    // another kind in the table must not be added without a check here.
    const forms::win32::Control& native = *forms::win32::NativeControl(*expected.control);
    SCOPED_TRACE(native.Name());
    // The parent is the client window, not the form's own, because scrolling moves the controls by
    // moving that one window.
    EXPECT_EQ(GetParent(native.Handle()), forms::win32::Native(*form_).ClientHandle());
    // Compared without regard to case, as window class names are: the label asks for "STATIC" and
    // the table says "Static".
    EXPECT_EQ(lstrcmpiW(forms::testing::ClassName(native.Handle()).c_str(), expected.className), 0);
  }
  for (const forms::TEdit* edit : {form_->Edit1, form_->Edit2}) {
    const LONG_PTR style = Style(forms::win32::Native(*edit).Handle());
    EXPECT_NE(style & ES_AUTOHSCROLL, 0);
    EXPECT_NE(style & WS_TABSTOP, 0);
    EXPECT_EQ(style & ES_NOHIDESEL, 0) << "the selection hides without the focus";
    EXPECT_EQ(style & ES_MULTILINE, 0);
    EXPECT_NE(ExStyle(forms::win32::Native(*edit).Handle()) & WS_EX_CLIENTEDGE, 0);
    // The limit binds what the user types or pastes, not text the program sets.
    EXPECT_EQ(SendMessageW(forms::win32::Native(*edit).Handle(), EM_GETLIMITTEXT, 0, 0), 32767);
  }
  for (const forms::TLabel* label : {form_->Label1, form_->Label2, form_->Label3, form_->Label4}) {
    EXPECT_NE(Style(forms::win32::Native(*label).Handle()) & SS_NOPREFIX, 0)
        << "& is shown, not a shortcut";
  }
  for (const forms::TButton* button : {form_->Button1, form_->Button2}) {
    EXPECT_NE(Style(forms::win32::Native(*button).Handle()) & WS_TABSTOP, 0);
  }
}

TEST_F(Form1ControlsTest, TheFontIsCyrillicAndRegularAtEveryDensity) {
  // Each density is simulated by sending WM_DPICHANGED to the form, so the test needs no second
  // screen; the form stays at the last density tried.
  for (const int density : forms::testing::DensitiesToTry(*form_)) {
    SCOPED_TRACE(std::to_string(density) + " dpi");
    forms::testing::MoveToDensity(*form_, density);
    LOGFONTW font{};
    // A failed call would leave the structure zeroed and the checks below meaningless, so the test
    // stops here.
    ASSERT_NE(GetObjectW(forms::win32::Native(*form_).Font(), sizeof font, &font), 0);
    EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET);
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
    // The form's own height is held against a fresh measurement, which catches a value not renewed
    // when the font changed.
    EXPECT_EQ(forms::win32::Native(*form_).TextHeight(),
              forms::win32::TextHeight(forms::win32::Native(*form_).Font()));
  }
}

TEST_F(Form1ControlsTest, ReplacingTheSelectionKeepsTheFirstLine) {
  form_->Edit1->SetText("1000");
  // The end position is exclusive: 1 to 3 selects the two middle zeros of "1000". A single-line
  // edit box takes the replacement only up to its line break, so "1" + "23" + "0" gives "1230",
  // and the "4" is dropped.
  SendMessageW(forms::win32::Native(*form_->Edit1).Handle(), EM_SETSEL, 1, 3);
  SendMessageW(forms::win32::Native(*form_->Edit1).Handle(), EM_REPLACESEL, TRUE,
               reinterpret_cast<LPARAM>(L"23\r\n4"));
  EXPECT_EQ(form_->Edit1->Text(), "1230");
}

TEST_F(Form1ControlsTest, TheErrorBoxIsOwnedByTheWindowAndGivesTheFocusBack) {
  form_->Edit1->SetText("abc");
  // Enter goes to the control with the focus, so this makes the key press below push Button1.
  forms::win32::Native(*form_->Button1).SetFocus();
  // Must exist before the key press, since the box opens and closes within that call.
  forms::testing::MessageBoxWatcher watcher;
  forms::testing::PressKey(VK_RETURN);
  // Stops the test when no box was seen, as front() on an empty list is undefined.
  ASSERT_EQ(watcher.Seen().size(), 1u);
  const forms::testing::MessageBoxSeen& box = watcher.Seen().front();
  EXPECT_EQ(box.owner, forms::win32::Native(*form_).Handle());
  EXPECT_FALSE(box.ownerEnabled) << "the window takes no input while the box is open";
  // At once, without the window being activated again.
  EXPECT_EQ(GetFocus(), forms::win32::Native(*form_->Button1).Handle());
  // Read after the box has closed, whereas ownerEnabled above was recorded while it was open.
  EXPECT_TRUE(IsWindowEnabled(forms::win32::Native(*form_).Handle()));
}

}  // namespace
