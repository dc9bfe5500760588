// What a Qt program settles before QApplication starts the platform, and
// puts back once the platform runs.
#ifndef SPEED_FORMS_QT_PLATFORM_START_H_
#define SPEED_FORMS_QT_PLATFORM_START_H_

#include "forms/qt/platform_choice.h"
#include "forms/qt/start_messages.h"

namespace forms {

// Made just before QApplication, lives until the platform runs.
class PlatformStart {
 public:
  // Forms place and scale themselves in real pixels (see TForm), so Qt's own
  // scaling is limited to whole multiples of the device pixel: a fractional
  // density (120 or 144 dots per inch) reaches the forms as the logical
  // density instead. The program is named after its menu entry (DesktopId)
  // before any window exists. Then the platform is chosen (PlatformChoice),
  // and Qt's messages are held back until Started() (StartMessages): where
  // no window can be opened, one line says why.
  PlatformStart();
  PlatformStart(const PlatformStart&) = delete;
  PlatformStart& operator=(const PlatformStart&) = delete;

  // The platform runs: QT_QPA_PLATFORM is put back as it was, and Qt's
  // messages held back come out.
  void Started();

 private:
  PlatformChoice choice_;
  StartMessages messages_;
};

}  // namespace forms

#endif  // SPEED_FORMS_QT_PLATFORM_START_H_
