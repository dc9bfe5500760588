// The soak run of scripts/soak: the real application object and window, and
// many calculations in a row through Button1, each checked, with the
// resident memory sampled as they go. An invalid input's error box is read
// and dismissed with its OK button as soon as it is on the screen and
// painted.
//
//   speed_soak [calculations] [warm-up] [mode]
//
// mode "alternate" (the default) alternates a valid input with an invalid
// one, so half of the calculations show an error box; "valid" runs valid
// inputs only, the baseline without error boxes. Prints a line per sample
// and a summary; exits with 1 if any calculation gave a wrong result.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/qt/testing/testing.h"
#include "mainwindow/mainwindow.h"

using forms::testing::Widget;

namespace {

// The process's resident set size in kilobytes, from /proc/self/status.
long ResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
  }
  return -1;
}

// One calculation: the two texts typed and what the user must then see, the
// report in Label4 or, for an error, the error box's text.
struct Calculation {
  std::string distance;
  std::string time;
  std::string shown;
};

// With a comma as decimal symbol.
const std::vector<Calculation> kValid = {
    {"100", "12,7", "Дистанция: 100 м\rВремя: 12 мин 70 сек \rСкорость: 0,46 км/час"},
    {"100", "0,5", "Дистанция: 100 м\rВремя: 0 мин 50 сек \rСкорость: 7,20 км/час"},
    {"-100", "1", "Дистанция: -100 м\rВремя: 1 мин 0 сек \rСкорость: -6,00 км/час"},
    {"100000", "0,01", "Дистанция: 100000 м\rВремя: 0 мин 1 сек \rСкорость: 3,6E05 км/час"},
};
const std::vector<Calculation> kInvalid = {
    {"abc", "12,7", "'abc' is not a valid integer value."},
    {"100", "0", "Floating point division by zero."},
    {"100", "12.7", "'12.7' is not a valid floating point value."},
    {"0", "0", "Invalid floating point operation."},
};

// The offscreen platform warns each time a fixed-size window (every error
// box) is shown; that line would drown the report.
QtMessageHandler previousHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("propagateSizeHints"))) return;
  previousHandler(type, context, message);
}

// A report's line breaks as "\r", for the terminal.
std::string OneLine(const std::string& text) {
  std::string line;
  for (const char c : text) line += c == '\r' ? std::string("\\r") : std::string(1, c);
  return line;
}

// What one error box showed, if one opened.
struct SeenBox {
  bool shown = false;
  QString text;
  QString title;
  QStyle::StandardPixmap icon = QStyle::SP_CustomBase;
};

class Soak {
 public:
  Soak(long calculations, long warmUp, bool alternate)
      : calculations_(calculations), warmUp_(warmUp), alternate_(alternate) {
    // Checks for the box at the first turn of the box's own event loop.
    watcher_.setInterval(0);
    QObject::connect(&watcher_, &QTimer::timeout, [this] { Dismiss(); });
  }

  // Runs every calculation, prints the samples and the summary, and ends the
  // event loop. Sets the exit code.
  void Run() {
    for (long i = 1; i <= calculations_; ++i) {
      const bool invalid = alternate_ && i % 2 == 0;
      const std::vector<Calculation>& cases = invalid ? kInvalid : kValid;
      Check(i, cases[static_cast<std::size_t>(i / 2) % cases.size()], invalid);
      if (i == warmUp_) {
        afterWarmUp_ = ResidentKilobytes();
        std::printf("%8ld calculations  VmRSS %8ld kB  (end of warm-up)\n", i, afterWarmUp_);
      } else if (i % 1000 == 0 || i == calculations_) {
        last_ = ResidentKilobytes();
        std::printf("%8ld calculations  VmRSS %8ld kB\n", i, last_);
      }
      std::fflush(stdout);
    }
    const long boxes = alternate_ ? calculations_ / 2 : 0;
    std::printf("calculations: %ld, error boxes: %ld, wrong results: %ld\n", calculations_, boxes,
                wrong_);
    std::printf("growth after warm-up: %ld kB\n", last_ - afterWarmUp_);
    exitCode_ = wrong_ == 0 ? 0 : 1;
    forms::Application->Terminate();
  }

  int ExitCode() const { return exitCode_; }

 private:
  void Check(long number, const Calculation& calculation, bool invalid) {
    const std::string before = Form1->Label4->Caption();
    Widget(Form1->Edit1)->setText(QString::fromUtf8(calculation.distance));
    Widget(Form1->Edit2)->setText(QString::fromUtf8(calculation.time));
    seen_ = SeenBox{};
    watcher_.start();
    Widget(Form1->Button1)->click();
    watcher_.stop();
    const QString title = QString::fromStdString(forms::Application->Title());
    const bool right =
        invalid ? seen_.shown && seen_.text == QString::fromStdString(calculation.shown) &&
                      seen_.title == title && seen_.icon == QStyle::SP_MessageBoxCritical &&
                      Form1->Label4->Caption() == before
                : !seen_.shown && Form1->Label4->Caption() == calculation.shown;
    if (right) return;
    ++wrong_;
    if (wrong_ <= 10) {
      const std::string shown = seen_.shown ? seen_.text.toStdString() : Form1->Label4->Caption();
      std::printf("wrong result at calculation %ld (%s, %s): %s instead of %s\n", number,
                  calculation.distance.c_str(), calculation.time.c_str(), OneLine(shown).c_str(),
                  OneLine(calculation.shown).c_str());
    }
  }

  void Dismiss() {
    auto* box = qobject_cast<forms::ErrorBox*>(QApplication::activeModalWidget());
    if (box == nullptr || seen_.shown) return;
    // As the user meets it: on the screen and painted, its icons included.
    if (box->windowHandle() == nullptr || !box->windowHandle()->isExposed()) return;
    box->repaint();
    seen_.shown = true;
    seen_.text = box->TextView()->toPlainText();
    seen_.title = box->Title();
    seen_.icon = box->IconKind();
    if (QAbstractButton* ok = box->Buttons()->button(QDialogButtonBox::Ok)) {
      ok->click();
    } else {
      box->reject();
    }
  }

  long calculations_;
  long warmUp_;
  bool alternate_;
  QTimer watcher_;
  SeenBox seen_;
  long wrong_ = 0;
  long afterWarmUp_ = 0;
  long last_ = 0;
  int exitCode_ = 1;
};

}  // namespace

int main(int argc, char* argv[]) {
  previousHandler = qInstallMessageHandler(QuietHandler);
  forms::TApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  const long calculations = arguments.size() > 1 ? arguments.at(1).toLong() : 10000;
  const long warmUp = arguments.size() > 2 ? arguments.at(2).toLong() : 500;
  const bool alternate = arguments.size() <= 3 || arguments.at(3) != QLatin1String("valid");
  if (calculations < 1 || warmUp < 1 || warmUp >= calculations) {
    std::fprintf(stderr, "usage: speed_soak [calculations] [warm-up < calculations] [mode]\n");
    return 2;
  }
  if (forms::Application->DecimalSeparator() != U',') {
    std::fprintf(stderr, "speed_soak needs a comma as decimal symbol (LC_ALL=de_DE.UTF-8)\n");
    return 2;
  }
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    QApplication::setStyle(new forms::testing::ButtonIconsStyle);
  }
  forms::Application->CreateForm(Form1);
  Soak soak(calculations, warmUp, alternate);
  QTimer::singleShot(0, [&soak] { soak.Run(); });
  forms::Application->Run();
  return soak.ExitCode();
}
