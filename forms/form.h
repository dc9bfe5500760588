// TForm, a window built from its description. One API on every port: this header includes the class
// of the port the build uses (see forms/README.md).
#ifndef SPEED_FORMS_FORM_H_
#define SPEED_FORMS_FORM_H_

#if defined(SPEED_FORMS_WIN32)
#include "forms/win32/form.h"
#else
#include "forms/qt/form.h"
#endif

#endif  // SPEED_FORMS_FORM_H_
