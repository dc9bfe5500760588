// TLabel on the web: a static text over an element of the page.
#ifndef SPEED_FORMS_WEB_LABEL_H_
#define SPEED_FORMS_WEB_LABEL_H_

#include <emscripten/val.h>

#include <string_view>

#include "forms/common/description.h"
#include "forms/common/port.h"
#include "forms/web/control.h"

namespace forms {

class TLabel;

namespace web {

// A TLabel's <span>. Shows its caption as text, never as markup, from its
// top-left corner. TLabel keeps the caption and fits the label; the span
// shows the text with each carriage return, line feed or CR LF as one
// line break ("\n" in a white-space: pre element), one line every text
// height, and measures it as the page lays it out. A fixed-size one with
// word wrap breaks lines at word boundaries (white-space: pre-wrap), and
// whatever does not fit in its box is cut off.
//
// A caption set while the label is on the screen (a result, not the form's
// own text) is announced to screen readers, once each time, even when it is
// the caption the label showed before: it comes into a new polite live
// region in the label (forms.js).
class Label : public Control, public LabelImpl {
 public:
  // The <span> of `label` in `parent` (a form's client area) at `bounds`,
  // with `wordWrap` fixed for its lifetime, one line every `lineHeight`
  // pixels.
  Label(TLabel& label, const emscripten::val& parent, bool wordWrap, int lineHeight,
        const Bounds& bounds);

  // The control this is the <span> of.
  TLabel& Api() const { return label_; }

  std::string_view LineBreak() const override { return "\n"; }
  void ShowText(std::string_view shown) override;
  bool WordWrap() const override { return wordWrap_; }
  Size TextSize(int width) const override;
  Bounds BoundsRect() const override { return Control::BoundsRect(); }
  void SetBounds(const Bounds& bounds) override { Control::SetBounds(bounds); }

 private:
  TLabel& label_;
  bool wordWrap_;
  int lineHeight_;
};

}  // namespace web
}  // namespace forms

#endif  // SPEED_FORMS_WEB_LABEL_H_
