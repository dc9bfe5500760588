// TButton, a push button. One API on every port: this header includes the class of the
// port the build uses (see forms/README.md).
#ifndef SPEED_FORMS_BUTTON_H_
#define SPEED_FORMS_BUTTON_H_

#if defined(SPEED_FORMS_WIN32)
#include "forms/win32/button.h"
#else
#include "forms/qt/button.h"
#endif

#endif  // SPEED_FORMS_BUTTON_H_
