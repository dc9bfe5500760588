// Checks that the port this translation unit is compiled for provides the
// API of forms/api.h: each public header below asserts it for its class.
// Built with the port's library, and in the Linux build once more against
// the Win32 port's declarations (see CMakeLists.txt).
#include "forms/application.h"
#include "forms/button.h"
#include "forms/edit.h"
#include "forms/error_box.h"
#include "forms/form.h"
#include "forms/label.h"
