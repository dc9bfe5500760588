// The start-up baseline for scripts/bench-startup: the least a Qt Widgets
// program does to show a window, one label with a short Latin text in the
// default font.
//   bench_bare_window [WIDTH HEIGHT]
// With a size, the window opens at that size in pixels (the program's own,
// so that both put the same area on the screen); without, at the label's.
#include <QApplication>
#include <QLabel>
#include <QStringList>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  QLabel label(QStringLiteral("Ready"));
  if (arguments.size() == 3) {
    bool widthRead = false;
    bool heightRead = false;
    const int width = arguments[1].toInt(&widthRead);
    const int height = arguments[2].toInt(&heightRead);
    if (!widthRead || !heightRead || width <= 0 || height <= 0) return 2;
    label.resize(width, height);
  } else if (arguments.size() != 1) {
    return 2;
  }
  label.show();
  return application.exec();
}
