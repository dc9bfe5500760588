/*
 * Keeps a form's scroll position, its two scroll bars and the place of its client window in step.
 * Scroll bar requests, wheel turns and calls to bring a control into view all become a wanted
 * position for ScrollTo, which stores it unchecked and leaves Update to clamp it. Update then sets
 * the bars and moves the client window to the negated position. Attach has to come first, as
 * Update does nothing without both windows.
 */
#include "forms/win32/scrolling.h"

#include <algorithm>

#include "forms/common/scaling.h"
#include "forms/win32/internal.h"

namespace forms::win32 {

void FormScrolling::Attach(HWND__* window, HWND__* client) {
  window_ = window;
  client_ = client;
}

void FormScrolling::Detach() {
  window_ = nullptr;
  client_ = nullptr;
}

void FormScrolling::Update() {
  if (updating_ || window_ == nullptr || client_ == nullptr) return;
  // Showing or hiding a bar resizes the client area, and the WM_SIZE that follows comes back to
  // Update through HandleMessage while this call still runs; the flag turns it away.
  updating_ = true;
  const Size extent = extent_();
  // Showing one scroll bar narrows the client area, which may call for the
  // other: a few rounds settle it.
  RECT area{};
  for (int round = 0; round < 3; ++round) {
    GetClientRect(window_, &area);
    // An extent of 500 in an area of 300 allows 0 to 200. The inner max keeps the upper bound from
    // going below 0, which std::clamp does not permit.
    x_ = std::clamp(x_, 0, std::max(0, extent.width - static_cast<int>(area.right)));
    y_ = std::clamp(y_, 0, std::max(0, extent.height - static_cast<int>(area.bottom)));
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The range includes nMax, so an extent of 500 runs from 0 to 499; a page of 500 or more
    // covers it, and Windows hides the bar.
    info.nMax = std::max(0, extent.width - 1);
    info.nPage = static_cast<UINT>(area.right);
    info.nPos = x_;
    SetScrollInfo(window_, SB_HORZ, &info, TRUE);
    info.nMax = std::max(0, extent.height - 1);
    info.nPage = static_cast<UINT>(area.bottom);
    info.nPos = y_;
    SetScrollInfo(window_, SB_VERT, &info, TRUE);
    RECT after{};
    GetClientRect(window_, &after);
    if (EqualRect(&area, &after)) break;
  }
  GetClientRect(window_, &area);
  // At least as large as the visible area, so the client window fills the form when the controls
  // need less.
  SetWindowPos(client_, nullptr, -x_, -y_, std::max(extent.width, static_cast<int>(area.right)),
               std::max(extent.height, static_cast<int>(area.bottom)),
               SWP_NOZORDER | SWP_NOACTIVATE);
  updating_ = false;
}

void FormScrolling::ScrollTo(int x, int y) {
  x_ = x;
  y_ = y;
  Update();
}

void FormScrolling::ScrollInView(const Bounds& bounds) {
  RECT area{};
  GetClientRect(window_, &area);
  int x = x_;
  int y = y_;
  if (bounds.Right() > x + area.right) x = bounds.Right() - area.right;
  // Tested after the right edge so that the left edge wins for a control wider than the view: from
  // 50 to 450 in an area of 300, x becomes 150 and then 50.
  if (bounds.left < x) x = bounds.left;
  if (bounds.Bottom() > y + area.bottom) y = bounds.Bottom() - area.bottom;
  if (bounds.top < y) y = bounds.top;
  if (x != x_ || y != y_) ScrollTo(x, y);
}

bool FormScrolling::HandleMessage(WindowMessage& message, int lineHeight) {
  switch (message.message) {
    case WM_SIZE:
      Update();
      return true;
    case WM_HSCROLL:
    case WM_VSCROLL:
      Scroll(message.message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(message.wParam), lineHeight);
      return true;
    case WM_MOUSEWHEEL: {
      const int notches = GET_WHEEL_DELTA_WPARAM(message.wParam);
      // Turning the wheel away from the user gives a positive delta and must lower y, hence the
      // minus.
      ScrollTo(x_, y_ - ScaleByRatio(notches, 3 * lineHeight, WHEEL_DELTA));
      return true;
    }
    default:
      return false;
  }
}

void FormScrolling::Scroll(int bar, int request, int lineHeight) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window_, bar, &info);
  const int page = static_cast<int>(info.nPage);
  int position = info.nPos;
  // The horizontal requests share these values (SB_LINELEFT equals SB_LINEUP, SB_RIGHT equals
  // SB_BOTTOM), so one switch serves both bars.
  switch (request) {
    case SB_LINEUP:
      position -= lineHeight;
      break;
    case SB_LINEDOWN:
      position += lineHeight;
      break;
    case SB_PAGEUP:
      position -= page;
      break;
    case SB_PAGEDOWN:
      position += page;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      // Taken from GetScrollInfo because the message itself carries only 16 bits of the position.
      position = info.nTrackPos;
      break;
    case SB_TOP:
      position = info.nMin;
      break;
    case SB_BOTTOM:
      // Beyond the last valid position; Update brings it back, such as 499 to 200 for a page of
      // 300.
      position = info.nMax;
      break;
    default:
      return;
  }
  if (bar == SB_HORZ) {
    ScrollTo(position, y_);
  } else {
    ScrollTo(x_, position);
  }
}

}  // namespace forms::win32
