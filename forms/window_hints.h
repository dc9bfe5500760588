// What an X11 window manager is told about a form's frame: the Motif window
// manager hints (the _MOTIF_WM_HINTS property), which say what it may do with
// the window (its functions) and what it draws around it (its decorations).
//
// Qt derives these hints from its window flags, and for a title bar without
// buttons it allows moving and resizing only: no maximising, no minimising,
// and it leaves the decorations to the window manager, which then adds its
// window-menu button. A form's border icons say more than that, so the form
// writes the hints itself.
#ifndef FIRST_FORMS_WINDOW_HINTS_H_
#define FIRST_FORMS_WINDOW_HINTS_H_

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
  static constexpr std::uint32_t kClose = 1U << 5;
  // Bits of `decorations`: what the window manager draws.
  static constexpr std::uint32_t kBorder = 1U << 1;
  static constexpr std::uint32_t kResizeHandles = 1U << 2;
  static constexpr std::uint32_t kTitle = 1U << 3;
  static constexpr std::uint32_t kMenuButton = 1U << 4;
  static constexpr std::uint32_t kMinimizeButton = 1U << 5;
  static constexpr std::uint32_t kMaximizeButton = 1U << 6;

  std::uint32_t flags = 0;
  std::uint32_t functions = 0;
  std::uint32_t decorations = 0;

  bool operator==(const MotifHints&) const = default;
};

// A form's border icons, as its description lists them.
struct BorderIcons {
  bool systemMenu = false;
  bool minimize = false;
  bool maximize = false;
};

// The hints for a sizeable, captioned form with these border icons. The title
// bar's buttons and the close function come with the system menu, as on the
// form's design platform: without it the title bar has no buttons and no
// window menu. Maximising (a double-click on the title bar, or starting
// maximised) follows biMaximize whether or not its button shows. Minimising
// is always allowed, because the program's task-bar entry offers it for every
// window. Moving and resizing are always allowed.
MotifHints MotifHintsFor(BorderIcons icons);

// From now on, whenever `window` (a top-level widget) is shown, its X11
// window carries `hints`, replacing those Qt derived from the window flags.
// Call again with other hints to change them. Does nothing on platforms
// other than X11.
void KeepMotifHints(QWidget* window, MotifHints hints);

}  // namespace forms

#endif  // FIRST_FORMS_WINDOW_HINTS_H_
