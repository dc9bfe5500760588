// TButton: its port's push button.
#include "forms/button.h"

#include "forms/common/port.h"

namespace forms {

TButton::TButton() = default;
TButton::~TButton() = default;

std::string TButton::Caption() const { return impl_->Caption(); }
void TButton::SetCaption(std::string_view caption) { impl_->SetCaption(caption); }
void TButton::Click() { impl_->Click(); }

}  // namespace forms
