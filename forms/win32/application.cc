#include "forms/win32/application.h"

#include <cwchar>
#include <exception>

#include "forms/application.h"
#include "forms/common/title.h"
#include "forms/win32/error_box.h"
#include "forms/win32/form.h"
#include "forms/win32/internal.h"
#include "runtime/decimal_separator.h"

namespace forms::win32 {

namespace {

constexpr wchar_t kApplicationClass[] = L"speed.forms.TApplication";

// One character in Windows' lower case; itself when Windows lowers it to
// something other than one character.
char32_t LowerCase(char32_t character) {
  std::wstring text = Utf16(std::u32string_view(&character, 1));
  CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
  const char32_t lowered = SingleCharacter(text);
  return lowered != 0 ? lowered : character;
}

std::wstring ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

// How the program was asked to show its main window (a shortcut's "Run:
// Maximised", `start /min`), or normally.
int StartupShowCommand() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWNORMAL;
}

HICON LoadMainIcon(int sizeMetric) {
  const int size = GetSystemMetrics(sizeMetric);
  // Not shared: a shared icon is cached by name, whatever size is asked.
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

}  // namespace

// The application window's procedure.
class ApplicationWindow {
 public:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept {
    WindowMessage handled{window, message, wParam, lParam};
    Application* application = Application::Running();
    if (application != nullptr && application->handle_ == window &&
        application->HandleMessage(handled)) {
      return handled.result;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }
};

std::wstring TitleForExecutable(const std::wstring& executablePath) {
  const std::size_t slash = executablePath.find_last_of(L"\\/:");
  const std::wstring_view name =
      std::wstring_view(executablePath).substr(slash == std::wstring::npos ? 0 : slash + 1);
  return Utf16(TitleForFileName(Utf32(name), &LowerCase));
}

Application::Application(TApplication& application) : application_(application) {
  // The system's controls in the version the program's manifest asks for
  // (6, with the visual styles).
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  const std::wstring title = TitleForExecutable(ExecutablePath());
  title_ = Narrow(title);
  bigIcon_ = LoadMainIcon(SM_CXICON);
  smallIcon_ = LoadMainIcon(SM_CXSMICON);
  taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
  ReadRegionalSettings();

  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &ApplicationWindow::Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = bigIcon_;
  windowClass.hIconSm = smallIcon_;
  windowClass.lpszClassName = kApplicationClass;
  RegisterClassExW(&windowClass);
  // The hidden window comes later (Handle()): until the main form is on the
  // screen, that form hears all the application needs, and the start is
  // spared one more window.
}

HWND__* Application::Handle() {
  // Hidden, never on the task bar (the main form is): a top-level window of
  // the program's own that WM_SETTINGCHANGE and the session's end reach even
  // while no form exists.
  if (handle_ == nullptr) {
    handle_ = CreateWindowExW(0, kApplicationClass, Widen(title_).c_str(), WS_POPUP, 0, 0, 0, 0,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  return handle_;
}

Application::~Application() {
  if (handle_ != nullptr) DestroyWindow(handle_);
  if (bigIcon_ != nullptr) DestroyIcon(bigIcon_);
  if (smallIcon_ != nullptr) DestroyIcon(smallIcon_);
}

Application* Application::Running() {
  return forms::Application != nullptr
             ? &static_cast<Application&>(Internal::Impl(*forms::Application))
             : nullptr;
}

void Application::ReadRegionalSettings() {
  // LOCALE_SDECIMAL holds at most three characters and the terminating NUL.
  wchar_t symbol[8] = {};
  // The user's choice as Settings writes it, read afresh: GetLocaleInfoEx
  // answers from a copy the process may have taken at its start (Wine keeps
  // one for the life of the process), which a change made in Settings, that
  // is in another process, need not reach. Where the value is missing (a
  // user who never chose), the locale's own symbol.
  DWORD bytes = sizeof symbol;
  int length = 0;
  const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International",
                                      L"sDecimal", RRF_RT_REG_SZ, nullptr, symbol, &bytes);
  if (status == ERROR_SUCCESS) {
    length = static_cast<int>(bytes / sizeof(wchar_t));
  } else if (status != ERROR_MORE_DATA) {  // longer than any one character: "."
    length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8);
  }
  const char32_t single =
      length > 1 ? SingleCharacter({symbol, static_cast<std::size_t>(length - 1)}) : 0;
  // No single character stands for ".", as the runtime's separator has it.
  decimalSeparator_ = runtime::DecimalSeparator(single).CodePoint();
}

bool Application::HandleMessage(WindowMessage& message) {
  switch (message.message) {
    case WM_SETTINGCHANGE: {
      const auto* area = reinterpret_cast<const wchar_t*>(message.lParam);
      if (area != nullptr && std::wcscmp(area, L"intl") == 0) ReadRegionalSettings();
      message.result = 0;
      return true;
    }
    case WM_QUERYENDSESSION:
      // Nothing to save: the session may end.
      message.result = TRUE;
      return true;
    case WM_ENDSESSION:
      if (message.wParam != FALSE) {
        // The session ends: as for any other close request, the main form
        // closes (an error box open over it ends with it) and the message
        // loop ends, so that Run returns 0 and the program ends normally.
        // Nothing is saved, so should Windows end the process before then,
        // nothing is lost.
        if (application_.MainForm() != nullptr) {
          application_.MainForm()->Close();
        } else {
          Terminate();
        }
      }
      message.result = 0;
      return true;
    default:
      if (message.message == taskbarCreated_) {
        // Explorer started anew, perhaps after the regional settings
        // changed while it was gone.
        ReadRegionalSettings();
        message.result = 0;
        return true;
      }
      return false;
  }
}

int Application::Run(TForm* mainForm) {
  if (mainForm != nullptr) {
    const HWND window = static_cast<Form&>(Internal::Impl(*mainForm)).Handle();
    ShowWindow(window, StartupShowCommand());
    UpdateWindow(window);
  }
  Handle();
  MSG message{};
  while (!terminated_) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      exitCode_ = static_cast<int>(message.wParam);
      break;
    }
    if (got == -1) break;
    if (keyFilter_ == nullptr || !keyFilter_(message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  terminated_ = false;
  return exitCode_;
}

void Application::ProcessMessages() {
  MSG message{};
  while (!terminated_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      terminated_ = true;
      exitCode_ = static_cast<int>(message.wParam);
      break;
    }
    if (keyFilter_ == nullptr || !keyFilter_(message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

void Application::Terminate() { PostQuitMessage(0); }

void Application::ShowError(std::string_view title, std::string_view text) {
  HWND owner = GetActiveWindow();
  if (owner == nullptr && application_.MainForm() != nullptr) {
    const HWND mainForm = static_cast<Form&>(Internal::Impl(*application_.MainForm())).Handle();
    if (IsWindowVisible(mainForm)) owner = mainForm;
  }
  ShowErrorBox(title, text, owner);
}

}  // namespace forms::win32

namespace forms {

std::unique_ptr<ApplicationImpl> NewApplicationImpl(TApplication& application, int& /*argc*/,
                                                    char** /*argv*/) {
  return std::make_unique<win32::Application>(application);
}

}  // namespace forms
