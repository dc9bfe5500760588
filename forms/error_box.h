// ShowErrorBox, the error box. Declared in forms/api.h; this header includes
// the function of the port the build names (SPEED_FORMS_QT,
// SPEED_FORMS_WIN32 or SPEED_FORMS_WEB, defined by the port's library) and checks it against
// that declaration.
#ifndef SPEED_FORMS_ERROR_BOX_H_
#define SPEED_FORMS_ERROR_BOX_H_

#if defined(SPEED_FORMS_QT) && !defined(SPEED_FORMS_WIN32) && !defined(SPEED_FORMS_WEB)
#include "forms/qt/error_box.h"
#elif defined(SPEED_FORMS_WIN32) && !defined(SPEED_FORMS_QT) && !defined(SPEED_FORMS_WEB)
#include "forms/win32/error_box.h"
#elif defined(SPEED_FORMS_WEB) && !defined(SPEED_FORMS_QT) && !defined(SPEED_FORMS_WIN32)
#include "forms/web/error_box.h"
#else
#error "no forms port, or more than one: link the target with forms, which names its port"
#endif

#include "forms/api.h"

static_assert(forms::api::ErrorBoxApi<&forms::ShowErrorBox>,
              "the port's ShowErrorBox does not have the signature of forms/api.h");

#endif  // SPEED_FORMS_ERROR_BOX_H_
