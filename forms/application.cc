// TApplication: the main form, the error box for every error that leaves a
// handler and its full stop, over its port's start, loop and end.
#include "forms/application.h"

#include <exception>

#include "forms/common/handler.h"
#include "forms/common/port.h"
#include "forms/common/text.h"

namespace forms {

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : impl_(NewApplicationImpl(*this, argc, argv)) {
  Application = this;
  detail::SetHandlerErrorSink([this](TObject* /*sender*/, const std::exception_ptr& error) {
    ShowException(ExceptionMessage(error));
  });
}

TApplication::~TApplication() {
  detail::SetHandlerErrorSink(nullptr);
  // While the port's toolkit is still there.
  mainForm_.reset();
  Application = nullptr;
}

const std::string& TApplication::Title() const { return impl_->Title(); }
char32_t TApplication::DecimalSeparator() const { return impl_->DecimalSeparator(); }
int TApplication::Run() { return impl_->Run(mainForm_.get()); }
void TApplication::Terminate() { impl_->Terminate(); }

void TApplication::ShowException(const std::string& message) {
  impl_->ShowError(Title(), ErrorBoxText(message));
}

}  // namespace forms
