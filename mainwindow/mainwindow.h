// The program's window: the distance and time boxes, the result label and the
// two buttons. Its layout is mainwindow.ui; its behaviour is the two click
// handlers. One source for every port of the forms library.
#ifndef SPEED_MAINWINDOW_MAINWINDOW_H_
#define SPEED_MAINWINDOW_MAINWINDOW_H_

#include "forms/button.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/label.h"

class TForm1 : public forms::TForm {
 public:
  forms::TEdit* Edit1 = nullptr;      // distance, in metres
  forms::TEdit* Edit2 = nullptr;      // time: minutes, with the seconds as two decimals
  forms::TLabel* Label1 = nullptr;    // caption of the distance box
  forms::TLabel* Label2 = nullptr;    // caption of the time box
  forms::TLabel* Label3 = nullptr;    // heading
  forms::TButton* Button1 = nullptr;  // calculate
  forms::TButton* Button2 = nullptr;  // finish
  forms::TLabel* Label4 = nullptr;    // the report

  void Button1Click(forms::TObject* Sender);
  void Button2Click(forms::TObject* Sender);

  // Made by forms::CreateForm (Application->CreateForm(Form1) in the
  // program), which builds it from mainwindow.ui.
  explicit TForm1(const forms::FormKey& key);
};

extern TForm1* Form1;

#endif  // SPEED_MAINWINDOW_MAINWINDOW_H_
