// The scrolling of a Win32 form whose controls do not fit its window.
#ifndef SPEED_FORMS_WIN32_SCROLLING_H_
#define SPEED_FORMS_WIN32_SCROLLING_H_

#include <functional>
#include <utility>

#include "forms/common/description.h"

struct HWND__;

namespace forms::win32 {

struct WindowMessage;

// Win32 port only: a form's scroll bars, and the client window inside the
// form's window that holds the controls and moves against them. Scroll bars
// appear when the controls do not fit the window's client area, and go when
// they do; enlarging the window only adds space. A line is the height of a
// line of the form's text, a page the client area; the wheel scrolls three
// lines a notch.
class FormScrolling {
 public:
  // `extent` gives the size the controls take within the client window
  // (hidden ones take none), asked at each update.
  explicit FormScrolling(std::function<Size()> extent) : extent_(std::move(extent)) {}

  // The form's window, which shows the scroll bars, and its client window;
  // until both are there, and after Detach, updates do nothing.
  void Attach(HWND__* window, HWND__* client);
  void Detach();

  // Fits the scroll bars to the extent and the window's client area, keeps
  // the position within them, and places the client window there.
  void Update();

  // Scrolls as little as brings `bounds` (a control's, within the client
  // window) into view.
  void ScrollInView(const Bounds& bounds);

  // Handles the form window's messages that scroll it (WM_SIZE, WM_HSCROLL,
  // WM_VSCROLL, WM_MOUSEWHEEL), with lines of `lineHeight` pixels. Returns
  // false for any other.
  bool HandleMessage(WindowMessage& message, int lineHeight);

 private:
  void ScrollTo(int x, int y);
  void Scroll(int bar, int request, int lineHeight);

  std::function<Size()> extent_;
  HWND__* window_ = nullptr;
  HWND__* client_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  bool updating_ = false;
};

}  // namespace forms::win32

#endif  // SPEED_FORMS_WIN32_SCROLLING_H_
