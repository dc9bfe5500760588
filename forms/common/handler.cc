#include "forms/common/handler.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "runtime/errors.h"

namespace forms {

namespace {

detail::HandlerErrorSink& Sink() {
  static detail::HandlerErrorSink sink;
  return sink;
}

// The message goes to standard error where no error box can show it: before
// the application object exists, or when the box itself failed (out of
// memory). Either way the program carries on.
void ShowError(TObject* sender, const std::exception_ptr& error) noexcept {
  try {
    if (const detail::HandlerErrorSink& sink = Sink()) {
      sink(sender, error);
      return;
    }
    std::fprintf(stderr, "An error left an event handler with no application to show it: %s\n",
                 ExceptionMessage(error).c_str());
  } catch (...) {
    try {
      std::fprintf(stderr, "%s\n", ExceptionMessage(error).c_str());
    } catch (...) {
      std::fputs("An error left an event handler and could not be shown\n", stderr);
    }
  }
}

}  // namespace

void detail::SetHandlerErrorSink(HandlerErrorSink sink) { Sink() = std::move(sink); }

void RunHandler(TNotifyEvent handler, TObject* sender) noexcept {
  if (!handler) return;
  try {
    handler(sender);
  } catch (...) {
    ShowError(sender, std::current_exception());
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
