// What a port implements: one abstract class for each class of the API
// (forms/*.h), and the two functions that make a form's and the application's.
// Each public class holds a std::unique_ptr to its implementation, an
// incomplete type there; the port derives its own class from the one here,
// in its folder (forms/qt/label.h: qt::Label, a QLabel and a LabelImpl), and
// makes it through Internal::Make. A port that leaves a function out cannot
// make its class (it is abstract), and one that leaves NewFormImpl or
// NewApplicationImpl out does not link. What every port shares stays in the
// public classes' own sources (forms/label.cc, ...), which call these.
//
// Internal to the forms library: the program includes forms/*.h only, in
// which these types are incomplete, so it can neither call a port's member
// nor reach the toolkit under a control. A port's own code and tests reach
// the implementation of an API object through Internal::Impl and then use
// the port's own class.
#ifndef SPEED_FORMS_COMMON_PORT_H_
#define SPEED_FORMS_COMMON_PORT_H_

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "forms/common/description.h"
#include "forms/common/object.h"

namespace forms {

class TApplication;
class TButton;
class TEdit;
class TForm;
class TLabel;

// What a port's implementation class shares: not copyable, destroyed
// through its base.
class Implementation {
 public:
  virtual ~Implementation() = default;
  Implementation(const Implementation&) = delete;
  Implementation& operator=(const Implementation&) = delete;

 protected:
  Implementation() = default;
};

// TLabel's: the port draws and measures; the caption and the fitting are
// TLabel's own (forms/label.cc).
class LabelImpl : public Implementation {
 public:
  // The line break its text control knows ("\n", "\r\n").
  virtual std::string_view LineBreak() const = 0;
  // Shows `shown`, the caption with each of its line breaks written as
  // LineBreak(). A caption shown while the label is on the screen is news
  // to screen readers.
  virtual void ShowText(std::string_view shown) = 0;
  // Whether it breaks lines at word boundaries.
  virtual bool WordWrap() const = 0;
  // The size its text takes, on lines broken at words within `width` pixels
  // where it wraps.
  virtual Size TextSize(int width) const = 0;
  // Its place and size within its parent.
  virtual Bounds BoundsRect() const = 0;
  virtual void SetBounds(const Bounds& bounds) = 0;
};

// Fits `label`, a self-sizing one, to its text as `port`, its
// implementation, measures it, keeping its top-left corner (see TLabel). The
// port calls it again whenever the label's font changes.
void AdjustBounds(const TLabel& label, LabelImpl& port);

// TEdit's.
class EditImpl : public Implementation {
 public:
  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view text) = 0;
};

// TButton's. A click runs the button's OnClick through RunHandler.
class ButtonImpl : public Implementation {
 public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(std::string_view caption) = 0;
  virtual void Click() = 0;
};

// TForm's: the window and the controls, which it makes (Internal::Make) and
// owns.
class FormImpl : public Implementation {
 public:
  // Builds the window from its description and the controls, through
  // BuildControls (forms/common/form_building.h), binding what the form class
  // published. Throws std::invalid_argument for a description the port cannot
  // build or a field or handler it names that the class does not publish.
  virtual void Load(const FormBindings& bindings) = 0;
  virtual void Show() = 0;
  virtual void Close() = 0;
  virtual TObject* FindComponent(std::string_view name) const = 0;
};

// The implementation of `form`, built from `description` (which outlives it).
std::unique_ptr<FormImpl> NewFormImpl(TForm& form, const FormDescription& description);

// TApplication's: the platform, from start to end.
class ApplicationImpl : public Implementation {
 public:
  virtual const std::string& Title() const = 0;
  virtual char32_t DecimalSeparator() const = 0;
  // Shows the main form (nullptr: none) and runs the event loop.
  virtual int Run(TForm* mainForm) = 0;
  virtual void Terminate() = 0;
  // Shows `text`, an error's message with its full stop, in the error box
  // captioned `title`, over the window the user works in.
  virtual void ShowError(std::string_view title, std::string_view text) = 0;
};

// The implementation of `application`, which starts the program on the
// platform (see TApplication).
std::unique_ptr<ApplicationImpl> NewApplicationImpl(TApplication& application, int& argc,
                                                    char** argv);

// The one door between the API's classes and the port's code: every public
// class names it its friend, and nothing else of a port.
class Internal {
 public:
  // The implementation behind an API object (a TLabel's LabelImpl, ...);
  // the port casts it to its own class.
  template <class Api>
  static auto& Impl(const Api& object) {
    return *object.impl_;
  }

  // A new control of class Api (TLabel, TEdit, TButton) over a new `Port`,
  // the port's implementation, made from the control and `arguments`.
  // Returns both; the control owns the implementation.
  template <class Api, class Port, class... Arguments>
  static std::pair<std::unique_ptr<Api>, Port*> Make(Arguments&&... arguments) {
    std::unique_ptr<Api> control(new Api);
    auto port = std::make_unique<Port>(*control, std::forward<Arguments>(arguments)...);
    Port* made = port.get();
    control->impl_ = std::move(port);
    return {std::move(control), made};
  }
};

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_PORT_H_
