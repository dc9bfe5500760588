// TLabel, a static text. One API on every port: this header includes the class of the
// port the build uses (see forms/README.md).
#ifndef SPEED_FORMS_LABEL_H_
#define SPEED_FORMS_LABEL_H_

#if defined(SPEED_FORMS_WIN32)
#include "forms/win32/label.h"
#else
#include "forms/qt/label.h"
#endif

#endif  // SPEED_FORMS_LABEL_H_
