// What the Win32 port tells screen readers beyond what the system's controls
// tell them by themselves.
#ifndef SPEED_FORMS_WIN32_ACCESSIBILITY_H_
#define SPEED_FORMS_WIN32_ACCESSIBILITY_H_

#include <windows.h>

namespace forms::win32 {

// Makes `control` a polite live region for UI Automation (its LiveSetting,
// set through IAccPropServices::SetHwndProp), so that a screen reader reads
// its new text when told of a change, without interrupting. COM is set up on
// the calling thread the first time and stays so; OLE32 is loaded then, not
// at the program's start. Returns whether the setting was taken: Wine's
// oleacc does not implement SetHwndProp.
bool MarkPoliteLiveRegion(HWND control);

// Tells screen readers that the text of `control`, a live region, changed:
// its name (EVENT_OBJECT_NAMECHANGE) and the live region
// (EVENT_OBJECT_LIVEREGIONCHANGED), for its client object.
void AnnounceTextChange(HWND control);

}  // namespace forms::win32

#endif  // SPEED_FORMS_WIN32_ACCESSIBILITY_H_
