// TEdit: its port's edit box.
#include "forms/edit.h"

#include "forms/common/port.h"

namespace forms {

TEdit::TEdit() = default;
TEdit::~TEdit() = default;

std::string TEdit::Text() const { return impl_->Text(); }
void TEdit::SetText(std::string_view text) { impl_->SetText(text); }

}  // namespace forms
