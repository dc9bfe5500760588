// The number format chosen in the desktop's own regional settings.
#ifndef SPEED_FORMS_QT_DESKTOP_REGION_H_
#define SPEED_FORMS_QT_DESKTOP_REGION_H_

#include <memory>
#include <string>

namespace forms {

// Reads, each time it is asked, the regional format of the desktop the user
// runs, so that a change made in the desktop's settings while the program
// runs is seen at the next read, whatever event loop runs or does not:
//   - KDE Plasma (XDG_CURRENT_DESKTOP names KDE): the [Formats] group of
//     $XDG_CONFIG_HOME/plasma-localerc, its LC_NUMERIC, else its LANG.
//   - GNOME and the desktops that share its settings (Unity, Budgie,
//     Pantheon, Cinnamon): the key "region" of org.gnome.system.locale,
//     through GSettings, whose dconf backend reads the current database on
//     every read. Where that schema is not installed there is no format.
//   - any other desktop, or none named: no format.
// Which desktop it is, is decided once, when the object is made; GSettings is
// opened at the first read.
class DesktopRegion {
 public:
  DesktopRegion();
  ~DesktopRegion();
  DesktopRegion(const DesktopRegion&) = delete;
  DesktopRegion& operator=(const DesktopRegion&) = delete;

  // The locale name for number formats, such as "de_DE.UTF-8", as the desktop
  // gives it now; empty when it gives none.
  std::string LocaleName();

 private:
  class Gnome;

  enum class Desktop { kOther, kGnomeFamily, kPlasma };
  Desktop desktop_;
  std::unique_ptr<Gnome> gnome_;
};

}  // namespace forms

#endif  // SPEED_FORMS_QT_DESKTOP_REGION_H_
