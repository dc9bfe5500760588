// The Qt port's widget under each object of the API, and back: for the port's
// own code and its tests, which include the port's headers; the program
// includes forms/*.h only and sees none of it.
#ifndef SPEED_FORMS_QT_WIDGETS_H_
#define SPEED_FORMS_QT_WIDGETS_H_

#include <QObject>
#include <QWidget>

#include "forms/application.h"
#include "forms/button.h"
#include "forms/common/port.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/qt/application.h"
#include "forms/qt/button.h"
#include "forms/qt/edit.h"
#include "forms/qt/form.h"
#include "forms/qt/label.h"

namespace forms::qt {

// The widget under a control or a form; nullptr for nullptr.
inline Label* Widget(const TLabel* label) {
  return label != nullptr ? &static_cast<Label&>(Internal::Impl(*label)) : nullptr;
}
inline Edit* Widget(const TEdit* edit) {
  return edit != nullptr ? &static_cast<Edit&>(Internal::Impl(*edit)) : nullptr;
}
inline Button* Widget(const TButton* button) {
  return button != nullptr ? &static_cast<Button&>(Internal::Impl(*button)) : nullptr;
}
inline Form* Widget(const TForm* form) {
  return form != nullptr ? &static_cast<Form&>(Internal::Impl(*form)) : nullptr;
}
// The application object's implementation, the QApplication.
inline Application& Port(const TApplication& application) {
  return static_cast<Application&>(Internal::Impl(application));
}

// The widget of whichever control or form `object` is; nullptr for any
// other object.
inline QWidget* Widget(const TObject* object) {
  if (const auto* label = dynamic_cast<const TLabel*>(object)) return Widget(label);
  if (const auto* edit = dynamic_cast<const TEdit*>(object)) return Widget(edit);
  if (const auto* button = dynamic_cast<const TButton*>(object)) return Widget(button);
  if (const auto* form = dynamic_cast<const TForm*>(object)) return Widget(form);
  return nullptr;
}

// The control or form whose widget `object` is; nullptr for any other
// object.
inline TObject* Object(const QObject* object) {
  if (const auto* label = qobject_cast<const Label*>(object)) return &label->Api();
  if (const auto* edit = qobject_cast<const Edit*>(object)) return &edit->Api();
  if (const auto* button = qobject_cast<const Button*>(object)) return &button->Api();
  if (const auto* form = qobject_cast<const Form*>(object)) return &form->Api();
  return nullptr;
}

}  // namespace forms::qt

#endif  // SPEED_FORMS_QT_WIDGETS_H_
