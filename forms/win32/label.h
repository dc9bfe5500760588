// TLabel on Win32: a static text over a STATIC control.
#ifndef SPEED_FORMS_WIN32_LABEL_H_
#define SPEED_FORMS_WIN32_LABEL_H_

#include <string>
#include <string_view>

#include "forms/win32/control.h"

namespace forms {

// The API (forms/api.h, LabelApi) over a STATIC control. Shows its caption as
// plain text from its top-left corner: "&" is shown, not taken as a shortcut.
// The label keeps the caption exactly as set and gives the STATIC the text to
// show, in which each carriage return, line feed or CR LF is one line break
// (CR LF, the only break a STATIC knows). A self-sizing label (the default)
// fits its size to the text whenever the caption or the font changes,
// measured as the STATIC draws it; a fixed-size one with word wrap breaks
// lines at word boundaries, and whatever does not fit in its box is cut off.
//
// A caption set while the label is on the screen (a result, not the form's
// own text) is announced to screen readers: the label becomes a polite live
// region at the first such caption, and each such caption raises its name
// change and live-region change.
class TLabel : public TWinControl {
 public:
  // The caption, in UTF-8, as set.
  std::string Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  // ---- Win32 port only: for its forms, and its tests through
  // forms/win32/testing.h.

  // A label in the client area of `parent`, with `wordWrap` fixed for its
  // lifetime (a STATIC's wrapping is part of its style).
  explicit TLabel(HWND__* parent, bool wordWrap = false);

  bool WordWrap() const { return wordWrap_; }

  // Fits a self-sizing label to its text; does nothing to a fixed-size one.
  void AdjustBounds();

  // The text shown for a caption: line breaks of any kind become CR LF.
  static std::wstring DisplayText(std::string_view caption);

 protected:
  void FontChanged() override { AdjustBounds(); }

 private:
  std::string caption_;
  bool autoSize_ = true;
  bool wordWrap_;
  bool liveRegion_ = false;
};

}  // namespace forms

#endif  // SPEED_FORMS_WIN32_LABEL_H_
