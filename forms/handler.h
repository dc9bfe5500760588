// Event handlers: what a control calls when its event happens, and the one
// place where an error leaving a handler is caught.
#ifndef SPEED_FORMS_HANDLER_H_
#define SPEED_FORMS_HANDLER_H_

#include <QObject>
#include <functional>

namespace forms {

// The object an event comes from, as handlers see it.
using TObject = QObject;

// A handler of a notification event (a click): a form's method bound to the
// form, or any callable taking the event's sender.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Runs handler(sender) if a handler is set. Any exception that leaves it is
// handed to the application object, which shows it in the error box; nothing
// ever propagates into Qt's event dispatch. Controls call every handler
// through here.
void RunHandler(const TNotifyEvent& handler, TObject* sender) noexcept;

}  // namespace forms

#endif  // SPEED_FORMS_HANDLER_H_
