#include "mainwindow/mainwindow.h"

#include "forms/application.h"
#include "speed/speed.h"
#include "ui_mainwindow.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* Owner) : forms::TForm(Owner), ui_(std::make_unique<Ui::TForm1>()) {
  Publish(QStringLiteral("Button1Click"), &TForm1::Button1Click);
  Publish(QStringLiteral("Button2Click"), &TForm1::Button2Click);
  ui_->setupUi(this);
  Edit1 = ui_->Edit1;
  Edit2 = ui_->Edit2;
  Label1 = ui_->Label1;
  Label2 = ui_->Label2;
  Label3 = ui_->Label3;
  Button1 = ui_->Button1;
  Button2 = ui_->Button2;
  Label4 = ui_->Label4;
  Loaded();
}

TForm1::~TForm1() = default;

void TForm1::Button1Click(forms::TObject* /*Sender*/) {
  Label4->SetCaption(
      speed::Report(Edit1->Text(), Edit2->Text(), forms::Application->DecimalSeparator()));
}

void TForm1::Button2Click(forms::TObject* /*Sender*/) { Form1->close(); }
