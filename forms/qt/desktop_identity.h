// What a program tells the desktop about itself, its menu entry's name and
// its icon, as the program links them in: Qt resources under ":/forms/", as
// a Windows program carries its icon MAINICON. A program without them runs
// all the same, nameless and with the platform's icon.
#ifndef SPEED_FORMS_QT_DESKTOP_IDENTITY_H_
#define SPEED_FORMS_QT_DESKTOP_IDENTITY_H_

#include <QImage>
#include <QString>

namespace forms {

// The resource holding the menu entry's name: the desktop file's name without
// ".desktop" (e.g. "org.example.program"), in UTF-8, on one line.
inline constexpr char kDesktopIdResource[] = ":/forms/desktop-id";
// The resource holding the program's icon, an XPM image.
inline constexpr char kIconResource[] = ":/forms/icon.xpm";

// The menu entry's name in `resource`, without white space around it; empty
// when there is no such resource. Docks and task switchers link a window to
// its menu entry by this name; on Wayland it is the window's app_id.
QString DesktopId(const QString& resource = QLatin1String(kDesktopIdResource));

// The icon in `resource`; a null image when there is none.
QImage ProgramIcon(const QString& resource = QLatin1String(kIconResource));

}  // namespace forms

#endif  // SPEED_FORMS_QT_DESKTOP_IDENTITY_H_
