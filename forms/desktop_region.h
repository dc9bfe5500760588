// The number format chosen in the desktop's own regional settings, and
// notice when the user changes it while the program runs.
#ifndef FIRST_FORMS_DESKTOP_REGION_H_
#define FIRST_FORMS_DESKTOP_REGION_H_

#include <QObject>
#include <memory>
#include <string>

namespace forms {

// Follows the desktop the user runs:
//   - KDE Plasma (XDG_CURRENT_DESKTOP names KDE): the [Formats] group of
//     $XDG_CONFIG_HOME/plasma-localerc, its LC_NUMERIC, else its LANG. The file
//     is watched, also when it is replaced rather than rewritten.
//   - GNOME and the desktops that share its settings (Unity, Budgie,
//     Pantheon, Cinnamon): the key "region" of org.gnome.system.locale,
//     watched through GSettings. Where that schema is not installed nothing is
//     watched and no format is given.
//   - any other desktop, or none named: no format.
// Changed() is emitted on the thread that created the object, from its event
// loop, whenever the format read from the desktop differs from the last one.
class DesktopRegion : public QObject {
  Q_OBJECT

 public:
  explicit DesktopRegion(QObject* parent = nullptr);
  ~DesktopRegion() override;
  DesktopRegion(const DesktopRegion&) = delete;
  DesktopRegion& operator=(const DesktopRegion&) = delete;

  // The locale name for number formats, such as "de_DE.UTF-8"; empty when
  // the desktop gives none.
  std::string LocaleName() const;

 signals:
  void Changed();

 private:
  class Source;
  class GnomeRegion;
  class PlasmaFormats;

  void Recheck();

  std::unique_ptr<Source> source_;
  std::string last_;
};

}  // namespace forms

#endif  // FIRST_FORMS_DESKTOP_REGION_H_
