// Helpers for the QtTest suites of the forms library and of the forms built
// on it, and the one door through which a test outside the Qt port reaches
// what the port keeps to itself (the error box's class, the measure of text).
// Test code only.
#ifndef SPEED_FORMS_QT_TESTING_TESTING_H_
#define SPEED_FORMS_QT_TESTING_TESTING_H_

#include <fcntl.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "forms/qt/desktop_identity.h"
#include "forms/qt/error_box_dialog.h"
#include "forms/qt/metrics.h"
#include "forms/qt/missing_display.h"
#include "forms/qt/widgets.h"
#include "forms/qt/window_hints.h"

namespace forms::testing {

// The Qt widget under a control or a form (qt::Widget), for what a test
// checks of Qt's own.
template <class Object>
auto* Widget(const Object* object) {
  return qt::Widget(object);
}
// The same for the object that a smart pointer or a fixture holds.
template <class Owner>
requires requires(const Owner& owner) { owner.get(); }
auto* Widget(const Owner& owner) { return qt::Widget(owner.get()); }
// The QApplication under the application object.
inline qt::Application* Widget(const TApplication* application) { return &qt::Port(*application); }

// New controls in `parent`, as a form makes them, owned by the caller; each
// goes before `parent`.
inline std::unique_ptr<TLabel> MakeLabel(QWidget* parent) {
  return Internal::Make<TLabel, qt::Label>(parent).first;
}
inline std::unique_ptr<TEdit> MakeEdit(QWidget* parent) {
  return Internal::Make<TEdit, qt::Edit>(parent).first;
}
inline std::unique_ptr<TButton> MakeButton(QWidget* parent) {
  return Internal::Make<TButton, qt::Button>(parent).first;
}

// What a form keeps to itself: the area that scrolls, the widget in it that
// holds the controls (its client area), and its window-manager hints.
inline const QScrollArea* ScrollArea(const TForm& form) { return qt::Widget(&form)->ScrollArea(); }
inline const QWidget* ClientWidget(const TForm& form) { return qt::Widget(&form)->ClientArea(); }
inline const MotifHints& WindowManagerHints(const TForm& form) {
  return qt::Widget(&form)->WindowManagerHints();
}

// Puts icons on dialog buttons, as the styles of the X11 and Wayland
// desktops do and the offscreen platform's does not, so that an error box
// paints what a desktop user sees.
class ButtonIconsStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// What an error box showed while it was open.
struct SeenBox {
  bool shown = false;
  QString title;
  QString text;       // the message the box was given
  QString shownText;  // the text in its view, as the user reads it
  QStyle::StandardPixmap icon = QStyle::SP_CustomBase;
  bool iconIsTheStyles = false;  // its pixmap is the style's icon of that kind
  QDialogButtonBox::StandardButtons standardButtons;
  qsizetype buttonCount = 0;
  Qt::WindowModality modality = Qt::NonModal;
  bool visible = false;
};

// How long WhileBoxIsOpen lets its action run before it gives up on it.
inline constexpr std::chrono::milliseconds kBoxWaitLimit{10'000};

// How much of an error box's text the user can read: whether every line
// ends within its view (nothing cut off at the right), and whether, scrolled
// to its end (where this leaves it), the last line shows whole.
struct TextReach {
  bool nothingCutAtTheRight = false;
  bool endVisible = false;
};

inline TextReach ReachOfText(const ErrorBox& box) {
  const QTextEdit* view = box.TextView();
  TextReach reach;
  reach.nothingCutAtTheRight = view->horizontalScrollBar()->maximum() == 0 &&
                               view->document()->idealWidth() <= view->viewport()->width();
  view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
  QTextCursor end(view->document());
  end.movePosition(QTextCursor::End);
  const QRect caret = view->cursorRect(end);
  reach.endVisible = caret.top() >= 0 && caret.bottom() <= view->viewport()->rect().bottom();
  return reach;
}

// Runs `action` and, if a modal error box opens meanwhile, records what it
// shows, hands it to `inspect` (when given) once it is on the screen, and
// dismisses it with its OK button (or, lacking one, rejects it) unless
// `inspect` closed or deleted it.
//
// The wait is bounded, so that an unexpected window cannot hang the test: a
// second box, or a modal window that is not an error box, is closed at once;
// when the action still runs after `limit`, any modal window left is closed
// too. Each of these adds to `failures` a message naming what was waited
// for, `what`; the caller fails its test with them (WhileBoxIsOpen, for
// QtTest, does).
inline SeenBox WatchErrorBox(const std::function<void()>& action,
                             const std::function<void(ErrorBox*)>& inspect, const char* what,
                             std::chrono::milliseconds limit, QStringList& failures) {
  SeenBox seen;
  const QDeadlineTimer deadline(limit);
  bool overtime = false;
  QPointer<ErrorBox> seenBox;
  QTimer watcher;
  watcher.setInterval(5);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* box = qobject_cast<ErrorBox*>(modal);
    if (box != nullptr && box == seenBox) return;  // dismissed, not yet gone
    if (box != nullptr && !seen.shown && !overtime) {
      if (inspect && (box->windowHandle() == nullptr || !box->windowHandle()->isExposed())) {
        if (!deadline.hasExpired()) return;
      }
      seen.shown = true;
      seenBox = box;
      seen.title = box->Title();
      seen.text = box->Text();
      seen.shownText = box->TextView()->toPlainText();
      seen.icon = box->IconKind();
      const int iconSize = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
      seen.iconIsTheStyles = !box->IconPixmap().isNull() &&
                             box->IconPixmap().toImage() ==
                                 box->style()
                                     ->standardIcon(box->IconKind(), nullptr, box)
                                     .pixmap(QSize(iconSize, iconSize), box->devicePixelRatio())
                                     .toImage();
      seen.standardButtons = box->Buttons()->standardButtons();
      seen.buttonCount = box->Buttons()->buttons().size();
      seen.modality = box->windowModality();
      seen.visible = box->isVisible();
      if (inspect) inspect(box);
      if (seenBox == nullptr || !seenBox->isVisible()) return;
      if (QAbstractButton* ok = seenBox->Buttons()->button(QDialogButtonBox::Ok)) {
        ok->click();
      } else {
        seenBox->reject();
      }
      return;
    }
    if (modal != nullptr) {
      const QString name = box != nullptr
                               ? QStringLiteral("a second error box, \"%1\"").arg(box->Text())
                               : QStringLiteral("a modal %1 titled \"%2\"")
                                     .arg(QString::fromLatin1(modal->metaObject()->className()),
                                          modal->windowTitle());
      failures.append(QStringLiteral("%1 opened while waiting for %2; closed it")
                          .arg(name, QString::fromUtf8(what)));
      qWarning("%s", qPrintable(failures.last()));
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
      } else {
        modal->close();
      }
    } else if (deadline.hasExpired() && !overtime) {
      overtime = true;
      failures.append(QStringLiteral("gave up after %1 ms waiting for %2")
                          .arg(limit.count())
                          .arg(QString::fromUtf8(what)));
      qWarning("%s", qPrintable(failures.last()));
    }
  });
  watcher.start();
  action();
  watcher.stop();
  return seen;
}

// WatchErrorBox for a QtTest suite: whatever went wrong fails the running
// test.
inline SeenBox WhileBoxIsOpen(const std::function<void()>& action,
                              const std::function<void(ErrorBox*)>& inspect = {},
                              const char* what = "the action and its error box",
                              std::chrono::milliseconds limit = kBoxWaitLimit) {
  QStringList failures;
  SeenBox seen = WatchErrorBox(action, inspect, what, limit, failures);
  if (!failures.isEmpty())
    QTest::qFail(qPrintable(failures.join(QLatin1String("; "))), __FILE__, __LINE__);
  return seen;
}

// Sets environment variables for the length of a test, and puts every one it
// touched back as it was, set or unset, when it goes out of scope, whether
// the test passed or failed.
class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  // Sets each pair's variable; a null value (QByteArray()) unsets it.
  ScopedEnvironment(std::initializer_list<std::pair<const char*, QByteArray>> values) {
    for (const auto& [name, value] : values) Set(name, value);
  }
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) Restore(it->first, it->second);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  // Sets `name` to `value`; a null value unsets it.
  void Set(const char* name, const QByteArray& value) {
    Save(name);
    Restore(name, value.isNull() ? std::nullopt : std::optional<QByteArray>(value));
  }

  void Unset(const char* name) { Set(name, QByteArray()); }

 private:
  void Save(const char* name) {
    for (const auto& [saved, value] : saved_) {
      if (saved == name) return;
    }
    saved_.emplace_back(name, qEnvironmentVariableIsSet(name)
                                  ? std::optional<QByteArray>(qgetenv(name))
                                  : std::nullopt);
  }

  static void Restore(const QByteArray& name, const std::optional<QByteArray>& value) {
    if (value) {
      qputenv(name.constData(), *value);
    } else {
      qunsetenv(name.constData());
    }
  }

  std::vector<std::pair<QByteArray, std::optional<QByteArray>>> saved_;
};

// An X display number that no server holds, 99 or above, reserved for the
// object's lifetime as an X server reserves its own: by its lock file,
// /tmp/.X<n>-lock, made only where none is (O_EXCL) and holding this
// process's id, so that neither a server started meanwhile (Xvfb
// -displayfd, by another test run at the same time) nor another test's
// ReservedDisplay takes the number while a test counts on it being free.
class ReservedDisplay {
 public:
  ReservedDisplay() {
    for (number_ = 99;; ++number_) {
      if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number_))) continue;
      const QByteArray lock = LockFile(number_);
      const int fd = ::open(lock.constData(), O_WRONLY | O_CREAT | O_EXCL, 0444);
      if (fd < 0) continue;
      // The lock's text as X servers write it: the process id in 10
      // characters and a line feed.
      const QByteArray pid = QByteArray::number(qint64(::getpid())).rightJustified(10, ' ') + '\n';
      const bool written = ::write(fd, pid.constData(), size_t(pid.size())) == pid.size();
      ::close(fd);
      if (written) return;
      ::unlink(lock.constData());
    }
  }
  ~ReservedDisplay() { ::unlink(LockFile(number_).constData()); }
  ReservedDisplay(const ReservedDisplay&) = delete;
  ReservedDisplay& operator=(const ReservedDisplay&) = delete;

  int Number() const { return number_; }
  // The display's name, ":<n>".
  QString Name() const { return QStringLiteral(":%1").arg(number_); }

 private:
  static QByteArray LockFile(int number) {
    return "/tmp/.X" + QByteArray::number(number) + "-lock";
  }

  int number_ = 99;
};

}  // namespace forms::testing

#endif  // SPEED_FORMS_QT_TESTING_TESTING_H_
