// TLabel on Win32: a static text over a STATIC control.
#ifndef SPEED_FORMS_WIN32_LABEL_H_
#define SPEED_FORMS_WIN32_LABEL_H_

#include <string>
#include <string_view>

#include "forms/common/description.h"
#include "forms/common/port.h"
#include "forms/win32/control.h"

namespace forms {

class TLabel;

namespace win32 {

// A TLabel's STATIC control. Shows its text as plain text from its top-left
// corner: "&" is shown, not taken as a shortcut. TLabel hands it the caption
// with each line break written as CR LF, the only break a STATIC knows, and
// it measures the text as the STATIC draws it. The label fits again whenever
// the font changes; a fixed-size one with word wrap breaks lines at word
// boundaries.
//
// A caption set while the label is on the screen (a result, not the form's
// own text) is announced to screen readers: the label becomes a polite live
// region at the first such caption, and each such caption raises its name
// change and live-region change.
class Label : public Control, public LabelImpl {
 public:
  // The STATIC of `label` in the client area of `parent`, with `wordWrap`
  // fixed for its lifetime (a STATIC's wrapping is part of its style), at
  // `bounds` and in `font` (nullptr: the system's) until its caption fits it.
  Label(TLabel& label, HWND__* parent, bool wordWrap = false, const Bounds& bounds = {},
        HFONT__* font = nullptr);

  // The control this is the STATIC of.
  TLabel& Api() const { return label_; }

  std::string_view LineBreak() const override { return "\r\n"; }
  void ShowText(std::string_view shown) override;
  bool WordWrap() const override { return wordWrap_; }
  Size TextSize(int width) const override;
  Bounds BoundsRect() const override { return win32::Control::BoundsRect(); }
  void SetBounds(const Bounds& bounds) override { win32::Control::SetBounds(bounds); }

 protected:
  void FontChanged() override;

 private:
  TLabel& label_;
  bool wordWrap_;
  bool liveRegion_ = false;
};

}  // namespace win32
}  // namespace forms

#endif  // SPEED_FORMS_WIN32_LABEL_H_
