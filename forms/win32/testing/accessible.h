// What oleacc says of a window's own object when a screen reader asks: its
// name and its role. Header only, so that the tests of the program from
// another process (app/win32) read it as the library's suite does in its
// own. The caller initialises COM on its thread and links oleacc.
#ifndef SPEED_FORMS_WIN32_TESTING_ACCESSIBLE_H_
#define SPEED_FORMS_WIN32_TESTING_ACCESSIBLE_H_

#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

#include <string>

namespace forms::testing {

struct Accessible {
  bool found = false;  // whether oleacc gave an object for the window
  std::wstring name;
  LONG role = 0;  // 0 when it cannot be read
};

inline Accessible ReadAccessible(HWND window) {
  Accessible read;
  IAccessible* accessible = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                        __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&accessible))) ||
      accessible == nullptr) {
    return read;
  }
  read.found = true;
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  if (accessible->get_accName(self, &name) == S_OK && name != nullptr) {
    read.name.assign(name, SysStringLen(name));
    SysFreeString(name);
  }
  VARIANT role{};
  if (SUCCEEDED(accessible->get_accRole(self, &role)) && role.vt == VT_I4) read.role = role.lVal;
  accessible->Release();
  return read;
}

}  // namespace forms::testing

#endif  // SPEED_FORMS_WIN32_TESTING_ACCESSIBLE_H_
