// TLabel on the web: a static text over an element of the page.
#ifndef SPEED_FORMS_WEB_LABEL_H_
#define SPEED_FORMS_WEB_LABEL_H_

#include <emscripten/val.h>

#include <string_view>

#include "forms/common/custom_label.h"
#include "forms/common/description.h"
#include "forms/web/control.h"

namespace forms {

// The API (forms/api.h, LabelApi) over a <span>. Shows its caption as text,
// never as markup, from its top-left corner. The caption and the fitting of
// a self-sizing label are TCustomLabel's (forms/common/custom_label.h); the
// label shows the text with each carriage return, line feed or CR LF as one
// line break ("\n" in a white-space: pre element), one line every text
// height, and measures it as the page lays it out. A fixed-size one with
// word wrap breaks lines at word boundaries (white-space: pre-wrap), and
// whatever does not fit in its box is cut off.
//
// A caption set while the label is on the screen (a result, not the form's
// own text) is announced to screen readers, once each time, even when it is
// the caption the label showed before: it comes into a new polite live
// region in the label (forms.js).
class TLabel : public TWebControl, public TCustomLabel<TLabel> {
 public:
  using TCustomLabel::AutoSize;
  using TCustomLabel::Caption;
  using TCustomLabel::SetAutoSize;
  using TCustomLabel::SetCaption;

 private:
  // The port's forms make labels.
  friend class TForm;

  // A label in `parent` (a form's client area), with `wordWrap` fixed for
  // its lifetime, lines `lineHeight` pixels apart, at `bounds`.
  TLabel(const emscripten::val& parent, bool wordWrap, int lineHeight, const Bounds& bounds);

  bool WordWrap() const { return wordWrap_; }

  friend class TCustomLabel<TLabel>;
  static constexpr std::string_view kLineBreak = "\n";
  void ShowText(std::string_view shown);
  Size TextSize(int width) const;

  bool wordWrap_;
  int lineHeight_;
};

}  // namespace forms

#endif  // SPEED_FORMS_WEB_LABEL_H_
