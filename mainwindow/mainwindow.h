// The program's window: the distance and time boxes, the result label and the
// two buttons. Its layout is mainwindow.ui; its behaviour is the two click
// handlers.
#ifndef SPEED_MAINWINDOW_MAINWINDOW_H_
#define SPEED_MAINWINDOW_MAINWINDOW_H_

#include <memory>

#include "forms/button.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/label.h"

namespace Ui {
class TForm1;
}

class TForm1 : public forms::TForm {
  Q_OBJECT

 public:
  forms::TEdit* Edit1;      // distance, in metres
  forms::TEdit* Edit2;      // time: minutes, with the seconds as two decimals
  forms::TLabel* Label1;    // caption of the distance box
  forms::TLabel* Label2;    // caption of the time box
  forms::TLabel* Label3;    // heading
  forms::TButton* Button1;  // calculate
  forms::TButton* Button2;  // finish
  forms::TLabel* Label4;    // the report

  void Button1Click(forms::TObject* Sender);
  void Button2Click(forms::TObject* Sender);

  explicit TForm1(QWidget* Owner = nullptr);
  ~TForm1() override;

 private:
  std::unique_ptr<Ui::TForm1> ui_;
};

extern TForm1* Form1;

#endif  // SPEED_MAINWINDOW_MAINWINDOW_H_
