// TEdit, a one-line edit box. One API on every port: this header includes the class of the
// port the build uses (see forms/README.md).
#ifndef SPEED_FORMS_EDIT_H_
#define SPEED_FORMS_EDIT_H_

#if defined(SPEED_FORMS_WIN32)
#include "forms/win32/edit.h"
#else
#include "forms/qt/edit.h"
#endif

#endif  // SPEED_FORMS_EDIT_H_
