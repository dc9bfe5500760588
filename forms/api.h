// The forms library's API, declared once: what every port provides, each
// member with one signature, as C++20 concepts. Text is UTF-8 std::string (or
// std::string_view for a parameter) at the API; a port converts at its edge.
//
// Each public header (forms/application.h, form.h, label.h, edit.h,
// button.h, error_box.h) includes the class of the port the build uses and
// checks it against its concept here with a static_assert, so a port that
// lacks a member, or declares it with another signature, does not compile.
// The Linux build also compiles those headers, and mainwindow/, against the
// Win32 port's declarations (forms/api_check.cc; they need no <windows.h>),
// so a change that one port's classes do not follow fails there at once,
// not first on Windows. See forms/README.md for why concepts rather than
// abstract base classes.
//
// A port class makes these members public and no more: whatever else it
// has, its toolkit's widget included, is private (or protected, in a port's
// own base class) and reached by the port's code and tests through the
// port's access class (forms/qt/access.h, forms/win32/access.h), so the
// program's use of it does not compile (mainwindow/port_only_calls.cc tests
// that on each port). forms/check_api_sections.py, run by the build, checks
// what neither a concept nor access control can see: a public member that
// one port adds and api.h does not name.
#ifndef SPEED_FORMS_API_H_
#define SPEED_FORMS_API_H_

#include <concepts>
#include <string>
#include <string_view>

#include "forms/common/custom_application.h"
#include "forms/common/custom_form.h"
#include "forms/common/handler.h"
#include "forms/common/object.h"

namespace forms::api {

// The type of a pointer to Class's member of type Signature: a method as
// Member<C, std::string() const>, a data member as Member<C, TNotifyEvent>.
// static_cast<Member<C, S>>(&C::Name) compiles only when C has a member
// Name of exactly that signature (declared in C or in a base of C), whatever
// other overloads there are; so each requirement below reads as the member's
// declaration.
template <class Class, class Signature>
using Member = Signature Class::*;

// TLabel: a static text showing its caption.
template <class Label>
concept LabelApi = std::derived_from<Label, TObject> && requires {
  // The caption, as set.
  static_cast<Member<Label, std::string() const>>(&Label::Caption);
  static_cast<Member<Label, void(std::string_view)>>(&Label::SetCaption);
  // Whether the label fits its size to its caption (the default).
  static_cast<Member<Label, bool() const>>(&Label::AutoSize);
  static_cast<Member<Label, void(bool)>>(&Label::SetAutoSize);
};

// TEdit: a one-line edit box.
template <class Edit>
concept EditApi = std::derived_from<Edit, TObject> && requires {
  static_cast<Member<Edit, std::string() const>>(&Edit::Text);
  static_cast<Member<Edit, void(std::string_view)>>(&Edit::SetText);
};

// TButton: a push button that runs its OnClick handler when clicked.
template <class Button>
concept ButtonApi = std::derived_from<Button, TObject> && requires {
  static_cast<Member<Button, std::string() const>>(&Button::Caption);
  static_cast<Member<Button, void(std::string_view)>>(&Button::SetCaption);
  static_cast<Member<Button, TNotifyEvent>>(&Button::OnClick);
  // Clicks the button as the user would.
  static_cast<Member<Button, void()>>(&Button::Click);
};

// TForm: a window built from its description (TCustomForm: the description,
// and the fields and handlers a form class publishes to it).
template <class Form>
concept FormApi = std::derived_from<Form, TCustomForm> && requires {
  static_cast<Member<Form, void()>>(&Form::Show);
  // Asks the window to close; closing the main form ends the program.
  static_cast<Member<Form, void()>>(&Form::Close);
  // The control the description names `name`; nullptr when there is none.
  static_cast<Member<Form, TObject*(std::string_view) const>>(&Form::FindComponent);
};

// TApplication, the application object of a program whose forms are Form:
// made from the program's arguments; the main form (TCustomApplication:
// CreateForm, MainForm); the title; the decimal symbol of the user's
// regional settings; the error box for errors that leave a handler; the
// event loop.
template <class Application, class Form>
concept ApplicationApi = std::derived_from<Application, TCustomApplication<Form, Application>> &&
    std::constructible_from<Application, int&, char**> && requires {
  static_cast<Member<Application, const std::string&() const>>(&Application::Title);
  static_cast<Member<Application, char32_t() const>>(&Application::DecimalSeparator);
  // Shows an error's message in the error box, with the full-stop rule.
  static_cast<Member<Application, void(const std::string&)>>(&Application::ShowException);
  // Shows the main form and runs the event loop; returns the exit code.
  static_cast<Member<Application, int()>>(&Application::Run);
  // Ends the event loop.
  static_cast<Member<Application, void()>>(&Application::Terminate);
};

// The error box: ShowErrorBox(title, text, owner) shows `text` under the
// caption `title`, modal over `owner` (nullptr: none), and returns when the
// user has dismissed it. The owner is a pointer to the port's own window type
// (Window*), because the box may open over any window of the program, a
// toolkit's own included, not only over a form.
template <class Function>
inline constexpr bool kIsErrorBoxFunction = false;
template <class Window>
inline constexpr bool
    kIsErrorBoxFunction<void (*)(std::string_view title, std::string_view text, Window* owner)> =
        true;
template <auto showErrorBox>
concept ErrorBoxApi = kIsErrorBoxFunction<decltype(showErrorBox)>;

}  // namespace forms::api

#endif  // SPEED_FORMS_API_H_
