/*
 * Binds the designed controls and click handlers to the form by name; a click on Button1 then
 * turns both edit texts into Label4's report.
 */
#include "mainwindow/mainwindow.h"

#include "forms/application.h"
#include "mainwindow_ui.h"
#include "speed/speed.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(const forms::FormKey& key) : forms::TForm(key, ui::TForm1) {
  Field("Edit1", Edit1);
  Field("Edit2", Edit2);
  Field("Label1", Label1);
  Field("Label2", Label2);
  Field("Label3", Label3);
  Field("Button1", Button1);
  Field("Button2", Button2);
  Field("Label4", Label4);
  Publish("Button1Click", &TForm1::Button1Click);
  Publish("Button2Click", &TForm1::Button2Click);
}

// Report runs before SetCaption, so if it throws, the old caption stays.
void TForm1::Button1Click(forms::TObject* /*Sender*/) {
  Label4->SetCaption(
      speed::Report(Edit1->Text(), Edit2->Text(), forms::Application->DecimalSeparator()));
}

void TForm1::Button2Click(forms::TObject* /*Sender*/) { Form1->Close(); }
