/*
 * Picks the platform list and keeps it in QT_QPA_PLATFORM until Restore, called directly or by the
 * destructor, writes the old value back.
 */
#include "forms/qt/platform_choice.h"

#include <QByteArrayList>
#include <QtGlobal>

namespace forms {

QByteArray PlatformList(const QByteArray& chosen, const QByteArray& display,
                        const QByteArray& waylandDisplay) {
  if (!chosen.isEmpty()) return chosen;
  QByteArrayList platforms;
  if (!display.isEmpty()) platforms.append("xcb");
  if (!waylandDisplay.isEmpty()) platforms.append("wayland");
  if (platforms.isEmpty()) platforms.append("xcb");
  return platforms.join(';');
}

PlatformChoice::PlatformChoice() {
  // Unset and set-but-empty are told apart, as Restore removes the one and rewrites the other.
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) before_ = qgetenv("QT_QPA_PLATFORM");
  qputenv("QT_QPA_PLATFORM",
          PlatformList(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")));
}

PlatformChoice::~PlatformChoice() { Restore(); }

void PlatformChoice::Restore() {
  // A second call must not overwrite a value set since.
  if (restored_) return;
  restored_ = true;
  if (before_) {
    qputenv("QT_QPA_PLATFORM", *before_);
  } else {
    qunsetenv("QT_QPA_PLATFORM");
  }
}

}  // namespace forms
