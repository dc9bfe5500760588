// The application's title on Qt, from the executable's path.
#ifndef SPEED_FORMS_QT_EXECUTABLE_TITLE_H_
#define SPEED_FORMS_QT_EXECUTABLE_TITLE_H_

#include <QString>

namespace forms {

// The application title for an executable: its file name without the
// directory, as TitleForFileName (forms/common/title.h) makes it with Qt's
// lower case. "/opt/bin/Speed.Exe" gives "Speed".
QString TitleForExecutable(const QString& executablePath);

}  // namespace forms

#endif  // SPEED_FORMS_QT_EXECUTABLE_TITLE_H_
