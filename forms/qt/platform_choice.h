// The Qt platform a program starts on: X11 wherever an X server is named,
// because a form opens at its designed place, which Wayland does not let a
// program choose.
#ifndef SPEED_FORMS_QT_PLATFORM_CHOICE_H_
#define SPEED_FORMS_QT_PLATFORM_CHOICE_H_

#include <QByteArray>
#include <optional>

namespace forms {

// The platform list to hand Qt in QT_QPA_PLATFORM, from the values of
// QT_QPA_PLATFORM (`chosen`), DISPLAY and WAYLAND_DISPLAY: the user's choice
// when there is one; otherwise X11 where an X server is named (XWayland
// included), then Wayland, and Wayland alone without one. A platform whose
// display is not named is not tried, so a Wayland session without X11 hears
// nothing of X11; with no display named at all, X11 alone, which fails at once
// and says that there is no display.
QByteArray PlatformList(const QByteArray& chosen, const QByteArray& display,
                        const QByteArray& waylandDisplay);

// Qt reads its platform from QT_QPA_PLATFORM only, so the choice is put there
// for the start and taken out again once the platform runs: the programs this
// one starts choose for themselves.
class PlatformChoice {
 public:
  // Puts PlatformList of the environment's values in QT_QPA_PLATFORM,
  // remembering what was there (set or not).
  PlatformChoice();
  // Restore(), unless it was called.
  ~PlatformChoice();
  PlatformChoice(const PlatformChoice&) = delete;
  PlatformChoice& operator=(const PlatformChoice&) = delete;

  // Puts QT_QPA_PLATFORM back as it was before the choice; once only.
  void Restore();

 private:
  std::optional<QByteArray> before_;  // empty: QT_QPA_PLATFORM was not set
  bool restored_ = false;
};

}  // namespace forms

#endif  // SPEED_FORMS_QT_PLATFORM_CHOICE_H_
