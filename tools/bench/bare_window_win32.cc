// The Windows start-up baseline for scripts/bench-startup --windows: the least
// a Win32 program does to show a window, one STATIC control with a short
// Latin text in the default GUI font, and a message loop.
//   bench_bare_window.exe [WIDTH HEIGHT]
// With a size, the window's frame has that size in pixels (the program's own,
// so that both put the same area on the screen); without, 300 x 120.
#include <windows.h>

#include <charconv>
#include <cstring>

namespace {

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// `text` as a size in pixels: a whole number from 1 up; 0 when it is not one.
int Pixels(const char* text) {
  int value = 0;
  const char* end = text + std::strlen(text);
  const auto [last, error] = std::from_chars(text, end, value);
  return error == std::errc{} && last == end && value > 0 ? value : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  int width = 300;
  int height = 120;
  if (argc == 3) {
    width = Pixels(argv[1]);
    height = Pixels(argv[2]);
    if (width == 0 || height == 0) return 2;
  } else if (argc != 1) {
    return 2;
  }
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = L"BareWindow";
  if (RegisterClassExW(&windowClass) == 0) return 1;
  const HWND window =
      CreateWindowExW(0, L"BareWindow", L"Ready", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                      width, height, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  CreateWindowExW(0, L"STATIC", L"Ready", WS_CHILD | WS_VISIBLE, 10, 10, 200, 20, window, nullptr,
                  instance, nullptr);
  ShowWindow(window, SW_SHOWNORMAL);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
