// What an X11 window manager is told about a form's frame: the Motif window
// manager hints (the _MOTIF_WM_HINTS property), which say what it may do with
// the window (its functions) and what it draws around it (its decorations).
//
// Qt derives these hints from its window flags, and for a title bar without
// buttons it allows moving and resizing only: no maximising, no minimising,
// and it leaves the decorations to the window manager, which then adds its
// window-menu button. A form's border icons say more than that, so the form
// writes the hints itself each time it is shown.
#ifndef SPEED_FORMS_QT_WINDOW_HINTS_H_
#define SPEED_FORMS_QT_WINDOW_HINTS_H_

#include <cstdint>

class QWidget;

namespace forms {

// The first three fields of _MOTIF_WM_HINTS (the input mode and status that
// follow are always 0).
struct MotifHints {
  // Bits of `flags`: which of the two fields below the window manager reads.
  static constexpr std::uint32_t kFunctions = 1U << 0;
  static constexpr std::uint32_t kDecorations = 1U << 1;
  // Bits of `functions`: what the user may do to the window.
  static constexpr std::uint32_t kResize = 1U << 1;
  static constexpr std::uint32_t kMove = 1U << 2;
  static constexpr std::uint32_t kMinimize = 1U << 3;
  static constexpr std::uint32_t kMaximize = 1U << 4;
  // Bits of `decorations`: what the window manager draws.
  static constexpr std::uint32_t kBorder = 1U << 1;
  static constexpr std::uint32_t kResizeHandles = 1U << 2;
  static constexpr std::uint32_t kTitle = 1U << 3;

  std::uint32_t flags = 0;
  std::uint32_t functions = 0;
  std::uint32_t decorations = 0;

  bool operator==(const MotifHints&) const = default;
};

// The hints for a sizeable, captioned form without a system menu: a border
// with resize handles and a title, and no window-menu, close, minimise or
// maximise button. Moving and resizing are allowed, and so is minimising,
// because the program's task-bar entry offers it; maximising (a double-click
// on the title bar) when the form's border icons include biMaximize. Without
// the close function a window manager draws no close button, yet it still
// passes on a close request from a task bar. (Some window managers, xfwm4
// among them, draw a button for every function allowed, whatever the
// decorations say.)
MotifHints MotifHintsFor(bool maximize);

// Gives `window`'s X11 window these hints, replacing those Qt derived from the
// window flags. Qt writes its own when it creates the native window and when
// the flags change, both before the window is shown; the window manager reads
// them when the window is mapped, just after. So call it on every Show event.
// Does nothing on platforms other than X11.
void WriteMotifHints(QWidget* window, MotifHints hints);

}  // namespace forms

#endif  // SPEED_FORMS_QT_WINDOW_HINTS_H_
