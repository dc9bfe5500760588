// TLabel, a static text. Declared in forms/api.h; this
// header includes the class of the port the build names (SPEED_FORMS_QT,
// SPEED_FORMS_WIN32 or SPEED_FORMS_WEB, defined by the port's library) and checks it against
// that declaration.
#ifndef SPEED_FORMS_LABEL_H_
#define SPEED_FORMS_LABEL_H_

#if defined(SPEED_FORMS_QT) && !defined(SPEED_FORMS_WIN32) && !defined(SPEED_FORMS_WEB)
#include "forms/qt/label.h"
#elif defined(SPEED_FORMS_WIN32) && !defined(SPEED_FORMS_QT) && !defined(SPEED_FORMS_WEB)
#include "forms/win32/label.h"
#elif defined(SPEED_FORMS_WEB) && !defined(SPEED_FORMS_QT) && !defined(SPEED_FORMS_WIN32)
#include "forms/web/label.h"
#else
#error "no forms port, or more than one: link the target with forms, which names its port"
#endif

#include "forms/api.h"

static_assert(forms::api::LabelApi<forms::TLabel>,
              "the port's TLabel does not provide the API of forms/api.h");

#endif  // SPEED_FORMS_LABEL_H_
