// The user at the screen (forms/testing/screen_user.h) on Qt: QTest's key and mouse
// events, Qt's clipboard, the widgets' own state, and the error box through
// forms/qt/testing/testing.h.
#include "forms/testing/screen_user.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "forms/application.h"
#include "forms/common/scaling.h"
#include "forms/common/text.h"
#include "forms/label.h"
#include "forms/qt/testing/testing.h"

namespace forms::testing {

namespace {

// How long a window may take to become active.
constexpr int kActivationLimitMs = 5000;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QWidget& Widget(const TObject& control) {
  const QWidget* widget = qt::Widget(&control);
  // Every control of the Qt port is a widget; a test that names something
  // else is wrong, and stops here.
  if (widget == nullptr) std::abort();
  return *widget;
}

QWidget& Widget(TObject& control) {
  return const_cast<QWidget&>(Widget(static_cast<const TObject&>(control)));
}

Bounds ToBounds(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

Qt::Key QtKey(Key key) {
  switch (key) {
    case Key::kTab:
      return Qt::Key_Tab;
    case Key::kEnter:
      return Qt::Key_Return;
    case Key::kKeypadEnter:
      return Qt::Key_Enter;
    case Key::kSpace:
      return Qt::Key_Space;
    case Key::kEscape:
      return Qt::Key_Escape;
    case Key::kLeft:
      return Qt::Key_Left;
    case Key::kRight:
      return Qt::Key_Right;
    case Key::kUp:
      return Qt::Key_Up;
    case Key::kDown:
      return Qt::Key_Down;
  }
  return Qt::Key_unknown;
}

// Where key events go: the widget with the focus, or else the active window.
QWidget* KeyReceiver() {
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr) target = QApplication::activeWindow();
  EXPECT_NE(target, nullptr) << "no window takes the keyboard";
  return target;
}

}  // namespace

void Press(Key key, bool shift) {
  if (QWidget* target = KeyReceiver()) {
    QTest::keyClick(target, QtKey(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
  }
  // What the key posted is handled too, as the program's event loop would.
  QApplication::processEvents();
}

void TypeText(std::string_view text) {
  QWidget* target = KeyReceiver();
  if (target == nullptr) return;
  // One key event per character, carrying its text, as a keyboard layout
  // gives it (QTest's own key clicks know Latin-1 alone).
  const QString typed = FromUtf8(text);
  for (qsizetype i = 0; i < typed.size(); ++i) {
    const qsizetype length = typed[i].isHighSurrogate() && i + 1 < typed.size() ? 2 : 1;
    const QString character = typed.mid(i, length);
    i += length - 1;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
    QApplication::sendEvent(target, &release);
  }
}

void Paste(std::string_view text) {
  QApplication::clipboard()->setText(FromUtf8(text));
  if (QWidget* target = KeyReceiver()) QTest::keySequence(target, QKeySequence::Paste);
}

void ClickWithMouse(const TObject& control) {
  auto& widget = const_cast<QWidget&>(Widget(control));
  QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, widget.rect().center());
}

void Activate(TForm& form) {
  form.Show();
  Widget(&form)->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(Widget(&form), kActivationLimitMs));
}

bool WaitUntilActive(const TForm& form) {
  return QTest::qWaitForWindowActive(Widget(&form), kActivationLimitMs);
}

bool TakesInput(const TForm& form) {
  return QApplication::activeModalWidget() == nullptr && Widget(&form)->isEnabled();
}

OtherWindow::OtherWindow() : window_(new QWidget) {
  auto* window = static_cast<QWidget*>(window_);
  window->setWindowTitle(QStringLiteral("other"));
  window->resize(50, 50);
  window->show();
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window, kActivationLimitMs));
}

OtherWindow::~OtherWindow() { delete static_cast<QWidget*>(window_); }

void Focus(TObject& control) { Widget(control).setFocus(Qt::TabFocusReason); }

const TObject* Focused(const TForm& form) {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || focus->window() != &Widget(form)) return nullptr;
  return qt::Object(focus);
}

void SelectAll(TEdit& edit) { Widget(&edit)->selectAll(); }

void Select(TEdit& edit, int start, int length) {
  if (length == 0) {
    Widget(&edit)->setCursorPosition(start);
  } else {
    Widget(&edit)->setSelection(start, length);
  }
}

std::string SelectedText(const TEdit& edit) { return Widget(&edit)->selectedText().toStdString(); }

bool ShowsAsDefault(const TButton& button) {
  // As the style is asked to paint it.
  return Widget(&button)->StyleOption().features.testFlag(QStyleOptionButton::DefaultButton);
}

void RequestClose(TForm& form) {
  // As a window manager's close request reaches the program: through the
  // platform's window.
  if (QWindow* window = Widget(&form)->windowHandle()) {
    window->close();
  } else {
    Widget(&form)->close();
  }
}

void WhenTheLoopRuns(std::function<void()> action) {
  QTimer::singleShot(0, Widget(Application), std::move(action));
}

std::string Caption(const TForm& form) { return Widget(&form)->windowTitle().toStdString(); }

Bounds Frame(const TForm& form) {
  // In the screen's own pixels: Qt's are those times the screen's scale,
  // which the port keeps at 1 (a fractional scale rounded down).
  const QWidget* window = Widget(&form);
  const qreal scale = window->devicePixelRatioF();
  const QRect frame = window->frameGeometry();
  return {qRound(frame.x() * scale), qRound(frame.y() * scale), qRound(frame.width() * scale),
          qRound(frame.height() * scale)};
}

bool TitleBarHasButtons(const TForm& form) {
  const Qt::WindowFlags flags = Widget(&form)->windowFlags();
  // Without CustomizeWindowHint Qt asks for the platform's usual buttons.
  return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowSystemMenuHint) ||
         flags.testFlag(Qt::WindowCloseButtonHint) ||
         flags.testFlag(Qt::WindowMinimizeButtonHint) ||
         flags.testFlag(Qt::WindowMaximizeButtonHint);
}

bool Sizeable(const TForm& form) {
  // QWIDGETSIZE_MAX is 16777215; a window the user may size freely has no
  // limit of its own.
  return Widget(&form)->minimumWidth() <= 1 && Widget(&form)->minimumHeight() <= 1 &&
         Widget(&form)->maximumWidth() > 10000 && Widget(&form)->maximumHeight() > 10000;
}

bool IsShown(const TObject& control) { return Widget(control).isVisible(); }

bool IsShown(const TForm& form) { return Widget(&form)->isVisible(); }

std::string ShownText(const TObject& control) {
  // A label shows each line break as "\n" already.
  if (const auto* label = dynamic_cast<const TLabel*>(&control))
    return Widget(label)->text().toStdString();
  if (const auto* edit = dynamic_cast<const TEdit*>(&control))
    return Widget(edit)->text().toStdString();
  if (const auto* button = dynamic_cast<const TButton*>(&control)) {
    return Widget(button)->text().toStdString();
  }
  ADD_FAILURE() << "a control of no known class";
  return {};
}

std::string AccessibleName(const TObject& control) {
  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&Widget(control)));
  if (accessible == nullptr || !accessible->isValid()) {
    ADD_FAILURE() << "a control a screen reader cannot see";
    return {};
  }
  return accessible->text(QAccessible::Name).toStdString();
}

AccessibleRole RoleOf(const TObject& control) {
  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&Widget(control)));
  if (accessible == nullptr) return AccessibleRole::kOther;
  switch (accessible->role()) {
    case QAccessible::EditableText:
      return AccessibleRole::kEditableText;
    case QAccessible::Button:
      return AccessibleRole::kButton;
    case QAccessible::StaticText:
      return AccessibleRole::kStaticText;
    default:
      return AccessibleRole::kOther;
  }
}

std::vector<std::string> NewsWhile(const std::function<void()>& action) {
  // What the port would send on the accessibility bus, taken where it would
  // go: the description changes of focused controls that carry news.
  // A screen reader speaks a description that changed; the one it knew of
  // a control before is the control's own.
  std::vector<std::string> news;
  std::map<const QWidget*, QString> known;
  qt::Port(*Application).WatchNews([&](const QWidget* control, const QString& told) {
    auto [description, _] = known.try_emplace(control, control->accessibleDescription());
    if (description->second == told) return;
    description->second = told;
    if (!told.isEmpty()) news.push_back(told.toStdString());
  });
  action();
  QCoreApplication::processEvents();
  qt::Port(*Application).WatchNews({});
  return news;
}

bool WrapsWords(const TObject& control) {
  const auto* label = dynamic_cast<const TLabel*>(&control);
  return label != nullptr && Widget(label)->wordWrap();
}

Bounds Place(const TObject& control) { return ToBounds(Widget(control).geometry()); }

Bounds PlaceInWindow(const TObject& control) {
  const QWidget& widget = Widget(control);
  // The form's widget is its window's client area: the frame lies outside it.
  const QPoint corner = widget.mapTo(widget.window(), QPoint(0, 0));
  return {corner.x(), corner.y(), widget.width(), widget.height()};
}

Bounds ClientArea(const TForm& form) {
  const QWidget* viewport = ScrollArea(form)->viewport();
  return {0, 0, viewport->width(), viewport->height()};
}

void Resize(TForm& form, int width, int height) {
  QMargins frame;
  if (const QWindow* window = Widget(&form)->windowHandle()) frame = window->frameMargins();
  Widget(&form)->resize(width - frame.left() - frame.right(),
                        height - frame.top() - frame.bottom());
  // The scroll area lays itself out when the events it posted are handled.
  QApplication::sendPostedEvents();
  QApplication::processEvents();
}

ScrollBars ShownScrollBars(const TForm& form) {
  return {ScrollArea(form)->horizontalScrollBar()->isVisible(),
          ScrollArea(form)->verticalScrollBar()->isVisible()};
}

void ScrollToTheEnd(TForm& form) {
  for (QScrollBar* bar :
       {ScrollArea(form)->horizontalScrollBar(), ScrollArea(form)->verticalScrollBar()}) {
    bar->setValue(bar->maximum());
  }
  QApplication::processEvents();
}

int PixelsPerInch(const TForm& form) { return Widget(&form)->logicalDpiY(); }

std::vector<int> DensitiesToTry(const TForm& form) {
  // A form takes its screen's density when it is made; the tests' offscreen
  // screen is given its density by QT_FONT_DPI or a screen configuration.
  return {PixelsPerInch(form)};
}

void MoveToDensity(TForm& form, int pixelsPerInch) {
  EXPECT_EQ(pixelsPerInch, PixelsPerInch(form))
      << "a form on Qt keeps the density of the screen it was made on";
}

int FontHeight(const TForm& form) { return Widget(&form)->font().pixelSize(); }

int TextHeight(const TForm& form) { return forms::TextHeight(Widget(&form)->font()); }

bool UsesFormsFont(const TObject& control, const TForm& form) {
  return Widget(control).font() == Widget(&form)->font();
}

Bounds TextExtent(const TForm& form, std::string_view text) {
  // As QLabel's size hint for one line of plain text, in whole pixels.
  const double width = QFontMetricsF(Widget(&form)->font()).horizontalAdvance(FromUtf8(text));
  return {0, 0, static_cast<int>(std::ceil(width)), forms::TextHeight(Widget(&form)->font())};
}

namespace {

// How many WhileErrorBoxOpens are running; while none is, an error box is
// unexpected.
int watching = 0;

}  // namespace

void FailOnUnexpectedErrorBoxes() {
  auto* guard = new QTimer(Widget(Application));
  guard->setInterval(50);
  QObject::connect(guard, &QTimer::timeout, [] {
    auto* box = qobject_cast<ErrorBox*>(QApplication::activeModalWidget());
    if (box == nullptr || watching > 0) return;
    ADD_FAILURE() << "an error box opened that no test waited for: \"" << box->Text().toStdString()
                  << "\"";
    box->reject();
  });
  guard->start();
}

ErrorBoxSeen WhileErrorBoxOpens(const std::function<void()>& action) {
  ErrorBoxSeen seen;
  // Where the box stands and whether its text can be read whole, once it
  // is on the screen.
  const auto measure = [&seen](ErrorBox* box) {
    seen.frame = ToBounds(box->frameGeometry());
    seen.workArea = ToBounds(box->screen()->availableGeometry());
    const QAbstractButton* ok = box->Buttons()->button(QDialogButtonBox::Ok);
    seen.okInside = ok != nullptr && ok->isVisible() &&
                    box->rect().contains(QRect(ok->mapTo(box, QPoint(0, 0)), ok->size()));
    const TextReach reach = ReachOfText(*box);
    seen.textReadable =
        box->TextView()->isVisible() && reach.nothingCutAtTheRight && reach.endVisible;
  };
  ++watching;
  QStringList failures;
  const SeenBox box = WatchErrorBox(action, measure, "the action and its error box",
                                    std::chrono::milliseconds(60'000), failures);
  --watching;
  for (const QString& failure : failures) ADD_FAILURE() << failure.toStdString();
  seen.shown = box.shown;
  seen.title = box.title.toStdString();
  // The text view wraps the lines it shows without adding line breaks.
  seen.text = box.shownText.toStdString();
  // (Each line break of the message, of any kind, shown as one.)
  EXPECT_EQ(box.shownText.toStdString(), WithLineBreaks(box.text.toStdString(), "\n"))
      << "the box shows another text than it was given";
  seen.stopIcon = box.icon == QStyle::SP_MessageBoxCritical && box.iconIsTheStyles;
  seen.oneOkButton = box.standardButtons == QDialogButtonBox::Ok && box.buttonCount == 1;
  seen.modal = box.modality == Qt::ApplicationModal && box.visible;
  return seen;
}

UsersDecimalSymbol::UsersDecimalSymbol(char32_t symbol) {
  // On Linux the program reads the number format at every calculation; the
  // locale named at launch, LC_ALL, outranks the desktop's, so setting it is
  // the user's change as the program sees it.
  wasSet_ = qEnvironmentVariableIsSet("LC_ALL");
  previous_ = qgetenv("LC_ALL").toStdString();
  if (symbol == U'.') {
    qputenv("LC_ALL", "en_US.UTF-8");
  } else if (symbol == U',') {
    qputenv("LC_ALL", "de_DE.UTF-8");
  } else {
    ADD_FAILURE() << "no locale here has the decimal symbol U+" << std::hex
                  << static_cast<unsigned>(symbol);
  }
}

UsersDecimalSymbol::~UsersDecimalSymbol() {
  if (wasSet_) {
    qputenv("LC_ALL", QByteArray::fromStdString(previous_));
  } else {
    qunsetenv("LC_ALL");
  }
}

}  // namespace forms::testing
