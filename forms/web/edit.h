// TEdit on the web: a one-line edit box over an <input type="text">.
#ifndef SPEED_FORMS_WEB_EDIT_H_
#define SPEED_FORMS_WEB_EDIT_H_

#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "forms/common/edit_box.h"
#include "forms/common/port.h"
#include "forms/web/control.h"

namespace forms {

class TEdit;

namespace web {

// A TEdit's <input type="text">: a sunken box
// of fixed height (the text height plus 8 pixels) taking up to 32767
// characters (UTF-16 units, as on Windows) of any kind, scrolling sideways as
// the text grows. Like other single-line boxes, it keeps a pasted text only
// up to its first line break (CR, LF or CR LF), where the browser's own box
// would join the lines; whatever else is typed or pasted goes in unfiltered.
// It selects its whole text when it gets the focus other than by a mouse
// click; Enter and Esc do nothing in it.
class Edit : public Control, public EditImpl {
 public:
  // The <input> of `edit` in `parent` (a form's client area) at `bounds`,
  // whose height is that of its text, `textHeight` (EditHeight), showing
  // `text`.
  Edit(TEdit& edit, const emscripten::val& parent, const Bounds& bounds, int textHeight,
       std::string_view text);

  // The control this is the <input> of.
  TEdit& Api() const { return edit_; }

  std::string Text() const override;
  void SetText(std::string_view text) override;

  // The most characters the box takes (forms/common/edit_box.h).
  static constexpr int kMaxLength = kEditMaxLength;

 protected:
  void HandleEvent(const std::string& type, const emscripten::val& event) override;

 private:
  void Paste(const emscripten::val& event);

  TEdit& edit_;
  bool clicked_ = false;  // the focus comes from a mouse click
};

}  // namespace web
}  // namespace forms

#endif  // SPEED_FORMS_WEB_EDIT_H_
