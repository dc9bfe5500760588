/*
 * Runs event handlers behind a catch-all, falling back to stderr when no application object
 * exists.
 */
#include "forms/handler.h"

#include <cstdio>

#include "forms/application.h"

namespace forms {

void RunHandler(const TNotifyEvent& handler, TObject* sender) noexcept {
  if (!handler) return;
  try {
    handler(sender);
  } catch (...) {
    if (Application != nullptr) {
      // Called inside the catch block, while the exception is still the current one.
      Application->HandleException(sender);
    } else {
      std::fprintf(stderr, "An error left an event handler with no application to show it\n");
    }
  }
}

}  // namespace forms
