// the error box. One API on every port: this header includes the class of the
// port the build uses (see forms/README.md).
#ifndef SPEED_FORMS_ERROR_BOX_H_
#define SPEED_FORMS_ERROR_BOX_H_

#if defined(SPEED_FORMS_WIN32)
#include "forms/win32/error_box.h"
#else
#include "forms/qt/error_box.h"
#endif

#endif  // SPEED_FORMS_ERROR_BOX_H_
