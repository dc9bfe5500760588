// Event handlers: what a control calls when its event happens, and the one
// place where an error leaving a handler is caught.
#ifndef SPEED_FORMS_COMMON_HANDLER_H_
#define SPEED_FORMS_COMMON_HANDLER_H_

#include <exception>
#include <functional>
#include <string>

#include "forms/common/object.h"

namespace forms {

// A handler of a notification event (a click): a form's method bound to the
// form, or any callable taking the event's sender.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Runs `handler(sender)` if a handler is set. Any exception that leaves it is
// handed to the application object, which shows it in the error box; nothing
// ever propagates into the toolkit's event dispatch. Controls call every
// handler through here. The handler is taken by value, so a handler that
// replaces the control's OnClick while it runs goes on running.
void RunHandler(TNotifyEvent handler, TObject* sender) noexcept;

// The message of an error, in UTF-8 and whole: a runtime::Exception's
// Message() (which may hold a NUL, where what() would stop), a standard
// exception's what(), or "Unknown error" for anything else. An empty pointer
// gives an empty message.
std::string ExceptionMessage(const std::exception_ptr& error);

namespace detail {
// Where RunHandler hands an error that left a handler: the application
// object sets it for its lifetime (see TApplication), and clears it
// with an empty one. It may throw when the error box itself fails (out of
// memory); without it, or then, the message goes to standard error.
using HandlerErrorSink = std::function<void(TObject* sender, const std::exception_ptr& error)>;
void SetHandlerErrorSink(HandlerErrorSink sink);
}  // namespace detail

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_HANDLER_H_
