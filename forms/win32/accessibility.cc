#include "forms/win32/accessibility.h"

#include <oleacc.h>

namespace forms::win32 {

namespace {

// The class and interface of the accessibility property services (oleacc.h).
constexpr CLSID kAccPropServicesClass = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kAccPropServicesInterface = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
// UI Automation's LiveSetting property (LiveSetting_Property_GUID) and its
// value Polite (LiveSetting enumeration, uiautomationcore.h).
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;

// A function of OLE32, looked up by name; nullptr when it is missing.
template <class Function>
Function Ole32Function(HMODULE ole32, const char* name) {
  // Through the type that matches every function type, which GCC accepts
  // without a warning.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(ole32, name)));
}

}  // namespace

bool MarkPoliteLiveRegion(HWND control) {
  // OLE32 is loaded here, when the first change is to be announced: loaded
  // with the program, it and what it pulls in would lengthen every start.
  HMODULE ole32 = GetModuleHandleW(L"ole32.dll");
  if (ole32 == nullptr) {
    ole32 = LoadLibraryExW(L"ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  }
  if (ole32 == nullptr) return false;
  using Initialize = HRESULT(WINAPI*)(void*, DWORD);
  using Uninitialize = void(WINAPI*)();
  using CreateInstance = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);
  const auto initialize = Ole32Function<Initialize>(ole32, "CoInitializeEx");
  const auto uninitialize = Ole32Function<Uninitialize>(ole32, "CoUninitialize");
  const auto createInstance = Ole32Function<CreateInstance>(ole32, "CoCreateInstance");
  if (initialize == nullptr || uninitialize == nullptr || createInstance == nullptr) return false;
  // The first initialisation on this thread stays, so that the setting is
  // there for as long as the control; a later one only counts again.
  const HRESULT initialized = initialize(nullptr, COINIT_APARTMENTTHREADED);
  if (FAILED(initialized) && initialized != RPC_E_CHANGED_MODE) return false;
  IAccPropServices* services = nullptr;
  HRESULT result = createInstance(kAccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER,
                                  kAccPropServicesInterface, reinterpret_cast<void**>(&services));
  if (SUCCEEDED(result)) {
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = kPolite;
    result = services->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                   kLiveSettingProperty, polite);
    services->Release();
  }
  if (initialized == S_FALSE) uninitialize();
  return SUCCEEDED(result);
}

void AnnounceTextChange(HWND control) {
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
  NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, control, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace forms::win32
