// The start-up baseline for scripts/bench-startup: the least a Qt Widgets
// program does to show a window, one label with a short Latin text in the
// default font.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("Ready"));
  label.show();
  return application.exec();
}
