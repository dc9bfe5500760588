// speed: the average speed over a distance, in one window (Windows).
#include "forms/application.h"
#include "mainwindow/mainwindow.h"

int main(int argc, char* argv[]) {
  forms::TApplication application(argc, argv);
  forms::Application->CreateForm(Form1);
  return forms::Application->Run();
}
