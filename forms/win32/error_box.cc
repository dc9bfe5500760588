#include "forms/win32/error_box.h"

#include "forms/win32/internal.h"

namespace forms {

void ShowErrorBox(std::string_view title, std::string_view text, HWND__* owner) {
  const HWND focus = GetFocus();
  const std::wstring wideTitle = win32::Widen(title);
  const std::wstring wideText = win32::Widen(text);
  const UINT modality = owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL;
  MessageBoxW(owner, wideText.c_str(), wideTitle.c_str(), MB_OK | MB_ICONERROR | modality);
  if (focus != nullptr && IsWindow(focus)) SetFocus(focus);
}

}  // namespace forms
