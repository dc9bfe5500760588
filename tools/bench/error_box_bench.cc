// Click-to-box on Linux (scripts/bench-error-box): the time from a click on
// «Вычислить» to the error box on the screen, for distances of 1,000, 10,000
// and 32,767 digits, through the real application object and window. Each
// distance gives the message "'<digits>' is not a valid integer value.".
//
//   bench_error_box [runs] [lengths...]
//
// The clock starts just before Button1 is clicked and stops at the first turn
// of the box's own event loop once its window is exposed (on the screen),
// where the box is then closed with OK. Prints one line per length: the
// median, the fastest and the slowest of `runs` (default 5) clicks, in
// milliseconds.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "forms/application.h"
#include "forms/qt/error_box_dialog.h"
#include "forms/qt/widgets.h"
#include "mainwindow/mainwindow.h"

namespace {

// The offscreen platform warns each time a fixed-size window (every error
// box) is shown.
QtMessageHandler previousHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("propagateSizeHints"))) return;
  previousHandler(type, context, message);
}

class Bench {
 public:
  Bench(int runs, std::vector<int> lengths) : runs_(runs), lengths_(std::move(lengths)) {
    watcher_.setInterval(0);
    QObject::connect(&watcher_, &QTimer::timeout, [this] { Dismiss(); });
  }

  void Run() {
    std::printf("%-10s %12s %12s %12s\n", "digits", "median ms", "fastest ms", "slowest ms");
    for (const int length : lengths_) {
      forms::qt::Widget(Form1->Edit1)->setText(QString(length, QLatin1Char('7')));
      // The edit box shows its new text first: the paste's cost, not the
      // box's.
      forms::qt::Widget(Form1->Edit1)->repaint();
      std::vector<double> times;
      for (int run = 0; run < runs_; ++run) {
        seen_ = -1;
        watcher_.start();
        clock_.start();
        forms::qt::Widget(Form1->Button1)->click();
        watcher_.stop();
        if (seen_ < 0) {
          std::fprintf(stderr, "bench_error_box: no error box for %d digits\n", length);
          exitCode_ = 1;
          forms::Application->Terminate();
          return;
        }
        times.push_back(seen_);
      }
      std::sort(times.begin(), times.end());
      std::printf("%-10d %12.1f %12.1f %12.1f\n", length, times[times.size() / 2], times.front(),
                  times.back());
      std::fflush(stdout);
    }
    exitCode_ = 0;
    forms::Application->Terminate();
  }

  int ExitCode() const { return exitCode_; }

 private:
  void Dismiss() {
    auto* box = qobject_cast<forms::ErrorBox*>(QApplication::activeModalWidget());
    if (box == nullptr || seen_ >= 0) return;
    if (box->windowHandle() == nullptr || !box->windowHandle()->isExposed()) return;
    seen_ = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
    if (QAbstractButton* ok = box->Buttons()->button(QDialogButtonBox::Ok)) {
      ok->click();
    } else {
      box->reject();
    }
  }

  int runs_;
  std::vector<int> lengths_;
  QTimer watcher_;
  QElapsedTimer clock_;
  double seen_ = -1;
  int exitCode_ = 1;
};

}  // namespace

int main(int argc, char* argv[]) {
  previousHandler = qInstallMessageHandler(QuietHandler);
  forms::TApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  const int runs = arguments.size() > 1 ? std::max(1, arguments.at(1).toInt()) : 5;
  std::vector<int> lengths;
  for (qsizetype i = 2; i < arguments.size(); ++i) lengths.push_back(arguments.at(i).toInt());
  if (lengths.empty()) lengths = {1000, 10000, 32767};
  forms::Application->CreateForm(Form1);
  Bench bench(runs, lengths);
  QTimer::singleShot(0, [&bench] { bench.Run(); });
  forms::Application->Run();
  return bench.ExitCode();
}
