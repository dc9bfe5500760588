// TCustomLabel: what every port's TLabel shares: its caption, kept exactly as
// set, and whether it fits its size to it, with the rule of that fitting. The
// port only draws the text and measures it.
#ifndef SPEED_FORMS_COMMON_CUSTOM_LABEL_H_
#define SPEED_FORMS_COMMON_CUSTOM_LABEL_H_

#include <string>
#include <string_view>

#include "forms/common/description.h"
#include "forms/common/text.h"

namespace forms {

// Label is the port's TLabel, derived from TCustomLabel<Label> (which it may
// befriend to keep these private). It provides:
//
//   static constexpr std::string_view kLineBreak: the line break its text
//       control knows ("\n", "\r\n");
//   void ShowText(std::string_view shown): shows `shown`, the caption with
//       each of its line breaks written as kLineBreak;
//   bool WordWrap() const: whether it breaks lines at word boundaries;
//   Size TextSize(int width) const: the size its text takes, on lines
//       broken at words within `width` pixels where it wraps;
//   Bounds BoundsRect() const and void SetBounds(const Bounds& bounds): its
//       place and size within its parent.
template <class Label>
class TCustomLabel {
 public:
  // The caption, in UTF-8, as set.
  std::string Caption() const { return caption_; }
  // Shows `caption`, each carriage return, line feed or CR LF starting a
  // line; a self-sizing label fits it.
  void SetCaption(std::string_view caption) {
    caption_ = caption;
    Port().ShowText(WithLineBreaks(caption, Label::kLineBreak));
    AdjustBounds();
  }

  // Whether the label fits its size to its caption (the default).
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustBounds();
  }

  // Fits a self-sizing label to its text, keeping its top-left corner:
  // without word wrap it takes the text's size; with word wrap it keeps its
  // width and takes the height of the text broken into lines of that width.
  // A fixed-size label keeps its box, and whatever does not fit in it is cut
  // off. The port calls it again whenever the font changes.
  void AdjustBounds() {
    if (!autoSize_) return;
    Label& label = Port();
    Bounds bounds = label.BoundsRect();
    const Size text = label.TextSize(bounds.width);
    if (!label.WordWrap()) bounds.width = text.width;
    bounds.height = text.height;
    label.SetBounds(bounds);
  }

 protected:
  TCustomLabel() = default;
  ~TCustomLabel() = default;
  TCustomLabel(const TCustomLabel&) = delete;
  TCustomLabel& operator=(const TCustomLabel&) = delete;

 private:
  Label& Port() { return static_cast<Label&>(*this); }

  std::string caption_;
  bool autoSize_ = true;
};

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_CUSTOM_LABEL_H_
