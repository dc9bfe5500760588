// TLabel on Win32: a static text over a STATIC control.
#ifndef SPEED_FORMS_WIN32_LABEL_H_
#define SPEED_FORMS_WIN32_LABEL_H_

#include <string>
#include <string_view>

#include "forms/common/custom_label.h"
#include "forms/common/description.h"
#include "forms/win32/control.h"

namespace forms {

// The API (forms/api.h, LabelApi) over a STATIC control. Shows its caption as
// plain text from its top-left corner: "&" is shown, not taken as a shortcut.
// The caption and the fitting of a self-sizing label are TCustomLabel's
// (forms/common/custom_label.h); the label gives the STATIC the text to show,
// in which each carriage return, line feed or CR LF is one line break (CR LF,
// the only break a STATIC knows), and measures it as the STATIC draws it. A
// self-sizing label fits again whenever the font changes; a fixed-size one
// with word wrap breaks lines at word boundaries, and whatever does not fit
// in its box is cut off.
//
// A caption set while the label is on the screen (a result, not the form's
// own text) is announced to screen readers: the label becomes a polite live
// region at the first such caption, and each such caption raises its name
// change and live-region change.
class TLabel : public TWinControl, public TCustomLabel<TLabel> {
 public:
  using TCustomLabel::AutoSize;
  using TCustomLabel::Caption;
  using TCustomLabel::SetAutoSize;
  using TCustomLabel::SetCaption;

 private:
  // The port's forms make labels; its own code and tests reach what follows
  // through win32::Access (forms/win32/access.h).
  friend class TForm;
  friend class win32::Access;

  // A label in the client area of `parent`, with `wordWrap` fixed for its
  // lifetime (a STATIC's wrapping is part of its style), at `bounds` and in
  // `font` (nullptr: the system's) until its caption fits it.
  explicit TLabel(HWND__* parent, bool wordWrap = false, const Bounds& bounds = {},
                  HFONT__* font = nullptr);

  bool WordWrap() const { return wordWrap_; }

 protected:
  void FontChanged() override { AdjustBounds(); }

 private:
  friend class TCustomLabel<TLabel>;
  static constexpr std::string_view kLineBreak = "\r\n";
  void ShowText(std::string_view shown);
  Size TextSize(int width) const;

  bool wordWrap_;
  bool liveRegion_ = false;
};

}  // namespace forms

#endif  // SPEED_FORMS_WIN32_LABEL_H_
