// The start-up baseline for scripts/bench-startup: the least a Qt Widgets
// program does to show a window with one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("Программа готова к расчёту"));
  label.setWindowTitle(QStringLiteral("bare window"));
  label.show();
  return application.exec();
}
