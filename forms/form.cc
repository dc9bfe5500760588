// TForm: the description and what the form class publishes to it, over its
// port's window.
#include "forms/form.h"

#include "forms/common/port.h"

namespace forms {

TForm::TForm(const FormKey& /*key*/, const FormDescription& description)
    : description_(description), impl_(NewFormImpl(*this, description)) {}

TForm::~TForm() = default;

void TForm::Load() { impl_->Load(bindings_); }
void TForm::Show() { impl_->Show(); }
void TForm::Close() { impl_->Close(); }
TObject* TForm::FindComponent(std::string_view name) const { return impl_->FindComponent(name); }

}  // namespace forms
