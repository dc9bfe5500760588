// Calls that the window's code must not be able to make: members of a port's
// classes beyond the API of forms/api.h, and the toolkit's own members under
// them. The window's code would then build on one port and not another, or
// reach past what every port keeps the same.
//
// Each block below is compiled on its own, as the window's code is compiled
// (from a class derived from TForm1, which may use what a form class may), by
// one test each (mainwindow_port_only_call.<name>, CMakeLists.txt): the
// build defines SPEED_CALL_<name>, and the test expects the compiler to
// refuse the call for its access. The first, a call of the API, must
// compile, so that a refusal below is the access and not the test's own
// fault. A block that names a port (SPEED_FORMS_QT, ...) is compiled on that
// port only. Never linked.
#include "forms/application.h"
#include "mainwindow/mainwindow.h"

namespace {

class WindowCode : public TForm1 {
 public:
  void Call();
};

void WindowCode::Call() {
#if SPEED_CALL_api
  Label4->SetCaption("report");
  Edit1->SetText(Edit2->Text());
  Button1->Click();
#elif SPEED_CALL_label_set_bounds
  Label4->SetBounds({0, 0, 1, 1});
#elif SPEED_CALL_label_bounds_rect
  static_cast<void>(Label4->BoundsRect());
#elif defined(SPEED_FORMS_QT) && SPEED_CALL_qt_widget_member
  Label4->setGeometry(0, 0, 1, 1);
#elif defined(SPEED_FORMS_QT) && SPEED_CALL_qt_widget_conversion
  QWidget* widget = Edit1;
  static_cast<void>(widget);
#elif defined(SPEED_FORMS_QT) && SPEED_CALL_qt_form_widget_member
  show();
#elif defined(SPEED_FORMS_QT) && SPEED_CALL_qt_form_event
  static_cast<void>(event(nullptr));
#elif defined(SPEED_FORMS_QT) && SPEED_CALL_qt_application_member
  static_cast<void>(forms::Application->exec());
#elif defined(SPEED_FORMS_WIN32) && SPEED_CALL_win32_control_handle
  static_cast<void>(Edit1->Handle());
#elif defined(SPEED_FORMS_WIN32) && SPEED_CALL_win32_control_focus
  Button1->SetFocus();
#elif defined(SPEED_FORMS_WIN32) && SPEED_CALL_win32_form_client_handle
  static_cast<void>(ClientHandle());
#elif defined(SPEED_FORMS_WIN32) && SPEED_CALL_win32_application_messages
  forms::Application->ProcessMessages();
#elif defined(SPEED_FORMS_WEB) && SPEED_CALL_web_control_element
  static_cast<void>(Edit1->Element());
#elif defined(SPEED_FORMS_WEB) && SPEED_CALL_web_control_visible
  Label4->SetVisible(false);
#elif defined(SPEED_FORMS_WEB) && SPEED_CALL_web_form_select_next
  SelectNext(nullptr, true);
#elif defined(SPEED_FORMS_WEB) && SPEED_CALL_web_application_terminated
  static_cast<void>(forms::Application->Terminated());
#endif
}

}  // namespace
