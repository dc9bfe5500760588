/*
 * Sets scaling and desktop name before QApplication exists; the members are built first, so the
 * platform is already chosen when the constructor's body runs.
 */
#include "forms/qt/platform_start.h"

#include <QGuiApplication>

#include "forms/qt/desktop_identity.h"

namespace forms {

PlatformStart::PlatformStart() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  const QString desktopId = DesktopId();
  if (!desktopId.isEmpty()) QGuiApplication::setDesktopFileName(desktopId);
}

void PlatformStart::Started() {
  choice_.Restore();
  messages_.Release();
}

}  // namespace forms
