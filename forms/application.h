// TApplication, the application object, and Application, the one instance. One API on every port:
// this header includes the class of the port the build uses (see forms/README.md).
#ifndef SPEED_FORMS_APPLICATION_H_
#define SPEED_FORMS_APPLICATION_H_

#if defined(SPEED_FORMS_WIN32)
#include "forms/win32/application.h"
#else
#include "forms/qt/application.h"
#endif

#endif  // SPEED_FORMS_APPLICATION_H_
