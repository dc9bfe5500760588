// What every test of the main window starts and ends with. Test code only.
#ifndef SPEED_MAINWINDOW_FORM1_FIXTURE_H_
#define SPEED_MAINWINDOW_FORM1_FIXTURE_H_

#include <memory>

#include "mainwindow/mainwindow.h"

namespace mainwindow::testing {

// The window as the program has it: a new TForm1, shown, held by the global
// Form1 (which Button2Click closes through). The test owns it, so each test
// starts from the designed state. On every port.
class Form1Fixture {
 public:
  TForm1* Open() {
    form_ = forms::CreateForm<TForm1>();
    Form1 = form_.get();
    form_->Show();
    return form_.get();
  }

  void Release() {
    Form1 = nullptr;
    form_.reset();
  }

  TForm1* operator->() const { return form_.get(); }
  TForm1& operator*() const { return *form_; }
  TForm1* get() const { return form_.get(); }

 private:
  std::unique_ptr<TForm1> form_;
};

}  // namespace mainwindow::testing

#endif  // SPEED_MAINWINDOW_FORM1_FIXTURE_H_
