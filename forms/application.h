// TApplication, the application object, and Application, the one instance. Declared in forms/api.h;
// this header includes the class of the port the build names (SPEED_FORMS_QT, SPEED_FORMS_WIN32 or
// SPEED_FORMS_WEB, defined by the port's library) and checks it against that declaration.
#ifndef SPEED_FORMS_APPLICATION_H_
#define SPEED_FORMS_APPLICATION_H_

#include <concepts>

#if defined(SPEED_FORMS_QT) && !defined(SPEED_FORMS_WIN32) && !defined(SPEED_FORMS_WEB)
#include "forms/qt/application.h"
#elif defined(SPEED_FORMS_WIN32) && !defined(SPEED_FORMS_QT) && !defined(SPEED_FORMS_WEB)
#include "forms/win32/application.h"
#elif defined(SPEED_FORMS_WEB) && !defined(SPEED_FORMS_QT) && !defined(SPEED_FORMS_WIN32)
#include "forms/web/application.h"
#else
#error "no forms port, or more than one: link the target with forms, which names its port"
#endif

#include "forms/api.h"

static_assert(forms::api::ApplicationApi<forms::TApplication, forms::TForm>,
              "the port's TApplication does not provide the API of forms/api.h");
static_assert(std::same_as<decltype(forms::Application), forms::TApplication*>,
              "the port's Application is not the one TApplication*");

#endif  // SPEED_FORMS_APPLICATION_H_
