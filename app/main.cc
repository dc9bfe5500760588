// speed: the average speed over a distance, in one window.
#include "app/shell.h"
#include "forms/application.h"
#include "mainwindow/mainwindow.h"

int main(int argc, char* argv[]) {
  app::PreferPlatformThatPlacesWindows();
  app::NameAfterMenuEntry();
  app::ExplainMissingDisplay();
  forms::TApplication application(argc, argv);
  app::DisplayOpened();
  app::ShowMainIcon();
  app::CloseMainFormOnSessionEnd();
  forms::Application->CreateForm(Form1);
  return forms::Application->Run();
}
