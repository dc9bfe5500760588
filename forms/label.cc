// TLabel: the caption and the fitting, the same on every port.
#include "forms/label.h"

#include "forms/common/port.h"
#include "forms/common/text.h"

namespace forms {

TLabel::TLabel() = default;
TLabel::~TLabel() = default;

std::string TLabel::Caption() const { return caption_; }

void TLabel::SetCaption(std::string_view caption) {
  caption_ = caption;
  // The port gets its own line breaks, while caption_ keeps the original ones. This must come
  // before the fitting, which measures the text the port holds.
  impl_->ShowText(WithLineBreaks(caption, impl_->LineBreak()));
  AdjustBounds(*this, *impl_);
}

bool TLabel::AutoSize() const { return autoSize_; }

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustBounds(*this, *impl_);
}

void AdjustBounds(const TLabel& label, LabelImpl& port) {
  if (!label.AutoSize()) return;
  Bounds bounds = port.BoundsRect();
  // Measured at the present width, where a wrapping label breaks its lines; only without wrapping
  // does the text's width replace it.
  const Size text = port.TextSize(bounds.width);
  if (!port.WordWrap()) bounds.width = text.width;
  bounds.height = text.height;
  port.SetBounds(bounds);
}

}  // namespace forms
