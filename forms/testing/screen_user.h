// The user at the screen, for tests of forms on any port: presses keys,
// types, pastes and clicks as the keyboard and mouse would, meets the error
// box (reads it and closes it), and reads what the screen shows. Declared
// once; each port implements it beside its testing header
// (forms/qt/testing/screen_user.cc, forms/win32/testing/screen_user.cc), so
// that one test suite, written against the API of forms/*.h and this,
// runs on both. Test code only: link forms::testing, whose main
// (testing_main.cc) makes the application.
#ifndef SPEED_FORMS_TESTING_SCREEN_USER_H_
#define SPEED_FORMS_TESTING_SCREEN_USER_H_

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "forms/button.h"
#include "forms/common/description.h"
#include "forms/common/keys.h"
#include "forms/edit.h"
#include "forms/form.h"

namespace forms {

// How a test's failure message shows a place (found by GoogleTest beside
// Bounds).
inline void PrintTo(const Bounds& bounds, std::ostream* out) {
  *out << "{" << bounds.left << ", " << bounds.top << ", " << bounds.width << ", " << bounds.height
       << "}";
}

}  // namespace forms

namespace forms::testing {

// ---- The keyboard and the mouse

// The keys a form answers, named alike on every port (forms/common/keys.h).
using forms::Key;

// Presses and releases `key` (with Shift held when `shift`) in the active
// window, as the keyboard would, and lets the program handle it: an error box
// it opens is open until the key's handling ends.
void Press(Key key, bool shift = false);

// Types `text` (UTF-8) as characters into the control with the focus.
void TypeText(std::string_view text);

// Puts `text` (UTF-8) on the clipboard and pastes it with Ctrl+V into the
// control with the focus.
void Paste(std::string_view text);

// Clicks the middle of `control` with the left mouse button.
void ClickWithMouse(const TObject& control);

// ---- Windows and the focus

// Shows `form` and waits until it is the active window.
void Activate(TForm& form);

// Waits (a few seconds at most) until `form` is the active window again,
// by itself, and says whether it is.
bool WaitUntilActive(const TForm& form);

// Whether `form`'s window takes input: no modal window of the program holds
// it.
bool TakesInput(const TForm& form);

// Another top-level window of the program, shown and active while it exists,
// so that a form loses activation to it.
class OtherWindow {
 public:
  OtherWindow();
  ~OtherWindow();
  OtherWindow(const OtherWindow&) = delete;
  OtherWindow& operator=(const OtherWindow&) = delete;

 private:
  void* window_;
};

// Gives `control` the keyboard focus, as a key would (not a mouse click).
void Focus(TObject& control);

// The control of `form` with the keyboard focus; nullptr when none has it.
const TObject* Focused(const TForm& form);

// Selects the whole text of `edit`.
void SelectAll(TEdit& edit);

// Selects `length` characters of `edit`'s text from `start` (counted in
// UTF-16 code units, as both toolkits count), with the caret at its end; a
// `length` of 0 puts the caret at `start`.
void Select(TEdit& edit, int start, int length);

// The text selected in `edit`, in UTF-8.
std::string SelectedText(const TEdit& edit);

// Whether `button` shows as the window's default button.
bool ShowsAsDefault(const TButton& button);

// Asks `form`'s window to close, as the window manager or the system's
// close command does.
void RequestClose(TForm& form);

// Runs `action` once the event loop (TApplication::Run) handles events.
void WhenTheLoopRuns(std::function<void()> action);

// ---- What the screen shows

// The caption in `form`'s title bar.
std::string Caption(const TForm& form);

// The outer frame of `form`'s window on the screen, in the screen's pixels.
Bounds Frame(const TForm& form);

// Whether the title bar shows any button (close, minimise, maximise or a
// window menu's icon), and whether the frame lets the user resize the window.
bool TitleBarHasButtons(const TForm& form);
bool Sizeable(const TForm& form);

// Whether `control` (or a form) is on the screen.
bool IsShown(const TObject& control);
bool IsShown(const TForm& form);

// The text `control` shows (a label's caption, an edit box's text, a
// button's caption), in UTF-8, with each line break it shows as "\n".
std::string ShownText(const TObject& control);

// The name a screen reader gives `control`, in UTF-8: an edit box is named
// by the caption of the label whose focus control it is, a button by its
// caption.
std::string AccessibleName(const TObject& control);

// What a screen reader takes `control` for.
enum class AccessibleRole { kOther, kEditableText, kButton, kStaticText };
AccessibleRole RoleOf(const TObject& control);

// What screen readers are told as news while `action` runs, in order: each
// new caption of a label on the screen, which they speak without the focus
// moving (a result), in UTF-8 with each line break as "\n". Runs the
// events `action` leaves waiting before it reads them.
std::vector<std::string> NewsWhile(const std::function<void()>& action);

// Whether the label `control` breaks its lines at word boundaries to keep
// within its width.
bool WrapsWords(const TObject& control);

// Where `control` stands in the area of its form that holds the controls,
// which scrolls within the window: its designed place, at the design density.
Bounds Place(const TObject& control);

// Where `control` stands in the client area of its form's window, as the
// window is scrolled now.
Bounds PlaceInWindow(const TObject& control);

// The client area of `form`'s window: its width and height, without the
// scroll bars.
Bounds ClientArea(const TForm& form);

// Sets the outer size of `form`'s window and lets it lay itself out.
void Resize(TForm& form, int width, int height);

// Which scroll bars `form`'s window shows.
struct ScrollBars {
  bool horizontal = false;
  bool vertical = false;
  bool operator==(const ScrollBars&) const = default;
};
ScrollBars ShownScrollBars(const TForm& form);

// Scrolls `form`'s window to its right and bottom ends.
void ScrollToTheEnd(TForm& form);

// ---- Fonts and density

// The density (dots per inch) `form` is laid out for, and the densities a
// test can move it to in this process with MoveToDensity: on Windows any (a
// window moved to another screen); elsewhere the screen's own, which the
// test's environment chooses.
int PixelsPerInch(const TForm& form);
std::vector<int> DensitiesToTry(const TForm& form);
void MoveToDensity(TForm& form, int pixelsPerInch);

// The character height in pixels of `form`'s font, and the height of "0" in
// it, as the port measures text.
int FontHeight(const TForm& form);
int TextHeight(const TForm& form);

// Whether `control` draws in its form's font.
bool UsesFormsFont(const TObject& control, const TForm& form);

// The width and height `text` takes in `form`'s font, measured as a
// self-sizing label measures its caption.
Bounds TextExtent(const TForm& form, std::string_view text);

// ---- The error box

// What an error box showed.
struct ErrorBoxSeen {
  bool shown = false;
  std::string title;
  // The message as the box shows it, without the line breaks it adds where
  // it wraps.
  std::string text;
  bool stopIcon = false;     // the error (stop) icon
  bool oneOkButton = false;  // an OK button and no other
  bool modal = false;        // the program's other windows took no input
  // Where it stood: its outer frame and the free area of its screen (without
  // the taskbar or panels), in the screen's pixels.
  Bounds frame;
  Bounds workArea;
  bool okInside = false;  // its OK button shown, within the frame
  // Every line of the text within the box's width, and the whole text
  // reachable: shown, or scrolled to within the box.
  bool textReadable = false;
};

// Runs `action` and, when an error box opens meanwhile, reads it and closes
// it with OK. A second box fails the running test and is closed; so does a
// box that would hold the test (on Qt: one still open after a minute).
ErrorBoxSeen WhileErrorBoxOpens(const std::function<void()>& action);

// For the whole test program, called once by its main (testing_main.cc): an
// error box that opens while no test waits for one (WhileErrorBoxOpens, or
// the port's own watchers) fails the test that opened it and is closed, so
// that no test waits on a box nobody will answer.
void FailOnUnexpectedErrorBoxes();

// ---- The regional settings

// Sets the decimal symbol of the user's regional settings ("." or ",") for
// its lifetime, as the user would in the system's or desktop's settings, and
// puts the one before back at the end.
class UsersDecimalSymbol {
 public:
  explicit UsersDecimalSymbol(char32_t symbol);
  ~UsersDecimalSymbol();
  UsersDecimalSymbol(const UsersDecimalSymbol&) = delete;
  UsersDecimalSymbol& operator=(const UsersDecimalSymbol&) = delete;

 private:
  std::string previous_;
  bool wasSet_ = false;
};

}  // namespace forms::testing

#endif  // SPEED_FORMS_TESTING_SCREEN_USER_H_
