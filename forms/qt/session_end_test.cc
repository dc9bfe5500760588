// The end of the program's loop: closing the main form ends it once, through
// Qt's own end; and at the end of the session SIGTERM or SIGHUP closes the
// main form, an error box open over it with it, and the event loop ends with
// code 0. The
// program's own end, in a process of its own, is tested with the program
// (app/qt/app_test.cc).
#include <signal.h>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cerrno>
#include <stdexcept>

#include "forms/qt/application.h"
#include "forms/qt/button.h"
#include "forms/qt/form.h"
#include "forms/qt/testing/testing.h"

using forms::testing::Widget;

namespace {

constexpr forms::ControlDescription kControls[] = {
    {.type = forms::ControlClass::kButton,
     .name = "Button",
     .bounds = {16, 16, 121, 25},
     .text = "Fail",
     .onClick = "ButtonClick"},
};

constexpr forms::FormDescription kForm = {.name = "TSessionForm",
                                          .caption = "Session",
                                          .frame = {100, 50, 300, 200},
                                          .borderIcons = "biMaximize",
                                          .color = "clBtnFace",
                                          .fontName = "Times New Roman",
                                          .fontHeight = 15,
                                          .pixelsPerInch = 96,
                                          .textHeight = 17,
                                          .controls = kControls};

// A main form whose one button fails, so that an error box can be open when
// the session ends.
class TSessionForm : public forms::TForm {
 public:
  forms::TButton* Button = nullptr;

  void ButtonClick(forms::TObject* /*Sender*/) { throw std::runtime_error("Failed"); }

  explicit TSessionForm(const forms::FormKey& key) : TForm(key, kForm) {
    Field("Button", Button);
    Publish("ButtonClick", &TSessionForm::ButtonClick);
  }
};

TSessionForm* Form1 = nullptr;

}  // namespace

class SessionEndTest : public QObject {
  Q_OBJECT

 private slots:
  // A close request from the window manager to the main form ends the event
  // loop once, through Qt's own end (aboutToQuit), with code 0.
  void closingTheMainFormQuitsOnceWithCodeZero() {
    if (forms::Application->MainForm() == nullptr) forms::Application->CreateForm(Form1);
    QVERIFY(QApplication::quitOnLastWindowClosed());
    QSignalSpy quitting(Widget(forms::Application), &QCoreApplication::aboutToQuit);
    QTimer::singleShot(0, [] { Widget(Form1)->windowHandle()->close(); });
    QCOMPARE(forms::Application->Run(), 0);
    QCOMPARE(quitting.count(), 1);
    QVERIFY(!Widget(Form1)->isVisible());
  }

  void sessionEndClosesTheMainFormWithCodeZero() {
    if (forms::Application->MainForm() == nullptr) forms::Application->CreateForm(Form1);
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    QCOMPARE(forms::Application->Run(), 0);
    QVERIFY(!Widget(Form1)->isVisible());
  }

  // Signals coming faster than the event loop reads them fill the socket the
  // handler writes to; errno is as the interrupted code left it all the same,
  // and the window closes once.
  void aBurstOfSignalsKeepsErrnoAndEndsWithCodeZero() {
    if (forms::Application->MainForm() == nullptr) forms::Application->CreateForm(Form1);
    int changed = 0;
    QTimer::singleShot(0, [&changed] {
      for (int signal = 0; signal < 5000; ++signal) {
        errno = EDOM;
        ::raise(SIGTERM);
        if (errno != EDOM) ++changed;
      }
    });
    QCOMPARE(forms::Application->Run(), 0);
    QCOMPARE(changed, 0);
    QVERIFY(!Widget(Form1)->isVisible());
  }

  // The session ends while an error box is open: the box goes, the window
  // closes, and the program ends with code 0.
  void sessionEndWhileTheErrorBoxIsOpenEndsWithCodeZero() {
    if (forms::Application->MainForm() == nullptr) forms::Application->CreateForm(Form1);
    bool signalled = false;
    QTimer watcher;
    watcher.setInterval(5);
    connect(&watcher, &QTimer::timeout, [&signalled] {
      if (signalled ||
          qobject_cast<forms::ErrorBox*>(QApplication::activeModalWidget()) == nullptr) {
        return;
      }
      signalled = true;
      ::raise(SIGTERM);
    });
    // Should the program not end, the test does, after closing what is open.
    bool overtime = false;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, [&overtime] {
      overtime = true;
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      QCoreApplication::exit(2);
    });
    watcher.start();
    limit.start(10000);
    QTimer::singleShot(0, [] { Widget(Form1->Button)->click(); });  // an error box
    const int exitCode = forms::Application->Run();
    watcher.stop();
    limit.stop();
    QVERIFY(signalled);
    QVERIFY2(!overtime, "still running 10 s after SIGTERM, with the error box open");
    QCOMPARE(exitCode, 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(!Widget(Form1)->isVisible());
  }
};

int main(int argc, char* argv[]) {
  forms::TApplication application(argc, argv);
  SessionEndTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "session_end_test.moc"
