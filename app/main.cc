// speed: the average speed over a distance, in one window. The one entry
// point of the Linux and the Windows program: the forms library's
// application object starts and ends the program on each platform.
#include "forms/application.h"
#include "mainwindow/mainwindow.h"

int main(int argc, char* argv[]) {
  forms::TApplication application(argc, argv);
  forms::Application->CreateForm(Form1);
  return forms::Application->Run();
}
