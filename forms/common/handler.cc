#include "forms/common/handler.h"

#include <stdexcept>
#include <utility>

#include "runtime/errors.h"

namespace forms {

void RunHandler(TNotifyEvent handler, TObject* sender) noexcept {
  if (!handler) return;
  try {
    handler(sender);
  } catch (...) {
    detail::HandleHandlerException(sender, std::current_exception());
  }
}

std::string ExceptionMessage(const std::exception_ptr& error) {
  if (error == nullptr) return {};
  try {
    std::rethrow_exception(error);
  } catch (const runtime::Exception& exception) {
    return std::string(exception.Message());
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "Unknown error";
  }
}

}  // namespace forms
