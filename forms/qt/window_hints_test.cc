// What an X11 window manager is told about a form's frame for each choice of
// border icons, read back from the X server the way a window manager reads
// it: the _MOTIF_WM_HINTS property of the form's window, decoded by the
// rules of Motif's MwmUtil.h. Runs on X11 (CTest starts it under Xvfb);
// skipped on other platforms.
#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QTest>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "forms/qt/application.h"
#include "forms/qt/form.h"
#include "forms/qt/testing/testing.h"

using forms::testing::Widget;
using forms::testing::WindowManagerHints;

namespace {

// A form with no controls, made from a description with the given border
// icons.
class THintsForm : public forms::TForm {
 public:
  THintsForm(const forms::FormKey& key, const forms::FormDescription& description)
      : TForm(key, description) {}
};

struct Description {
  std::string borderIcons;
  forms::FormDescription form;

  explicit Description(std::string icons) : borderIcons(std::move(icons)) {
    form = {.name = "THintsForm",
            .caption = "Hints",
            .frame = {100, 50, 300, 200},
            .borderIcons = borderIcons,
            .color = "clBtnFace",
            .fontName = "Times New Roman",
            .fontHeight = 15,
            .pixelsPerInch = 96,
            .textHeight = 17};
  }
};

// What a Motif-compliant window manager makes of the property: the
// functions it offers the user and the decorations it draws. Written from
// MwmUtil.h, independently of forms/qt/window_hints.h: a field the flags do
// not mark as given means "all", and the bit "all" in a field inverts the
// others (all except those listed).
struct Told {
  bool move = false;
  bool resize = false;
  bool minimize = false;
  bool maximize = false;
  bool close = false;
  bool border = false;
  bool resizeHandles = false;
  bool title = false;
  bool windowMenu = false;
  bool minimizeButton = false;
  bool maximizeButton = false;
};

Told Decode(const std::array<std::uint32_t, 5>& words) {
  const auto given = [&](std::uint32_t field, std::uint32_t value, std::uint32_t bit) {
    if ((words[0] & field) == 0) return true;
    const bool all = (value & 1U) != 0;
    const bool listed = (value & bit) != 0;
    return all != listed;
  };
  const auto function = [&](std::uint32_t bit) { return given(1U, words[1], bit); };
  const auto decoration = [&](std::uint32_t bit) { return given(2U, words[2], bit); };
  Told told;
  told.resize = function(1U << 1);
  told.move = function(1U << 2);
  told.minimize = function(1U << 3);
  told.maximize = function(1U << 4);
  told.close = function(1U << 5);
  told.border = decoration(1U << 1);
  told.resizeHandles = decoration(1U << 2);
  told.title = decoration(1U << 3);
  told.windowMenu = decoration(1U << 4);
  told.minimizeButton = decoration(1U << 5);
  told.maximizeButton = decoration(1U << 6);
  return told;
}

// The _MOTIF_WM_HINTS property of `window`'s X11 window, as five 32-bit
// words; nothing when the window has none.
std::optional<std::array<std::uint32_t, 5>> MotifProperty(const QWidget* window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11->connection();
  constexpr std::string_view name = "_MOTIF_WM_HINTS";
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(
          connection,
          xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data()),
          nullptr),
      &std::free);
  if (atom == nullptr || atom->atom == XCB_ATOM_NONE) return std::nullopt;
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(
          connection,
          xcb_get_property(connection, 0, static_cast<xcb_window_t>(window->winId()), atom->atom,
                           XCB_ATOM_ANY, 0, 5),
          nullptr),
      &std::free);
  if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 20)
    return std::nullopt;
  std::array<std::uint32_t, 5> words{};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = values[i];
  return words;
}

}  // namespace

class WindowHintsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
      QSKIP("needs an X server: CTest runs this test under Xvfb");
  }

  // A title bar without buttons whatever the icons: the user can move,
  // resize and minimise (from the task bar) the window, not close it from
  // the frame; maximising only with biMaximize. Told again each time the
  // form is shown, as the window manager reads it at every map.
  void theWindowManagerIsToldWhatTheBorderIconsAllow_data() {
    QTest::addColumn<QString>("icons");
    QTest::addColumn<bool>("maximize");
    QTest::newRow("biMaximize (the main window)") << "biMaximize" << true;
    QTest::newRow("no border icons") << "" << false;
  }

  void theWindowManagerIsToldWhatTheBorderIconsAllow() {
    QFETCH(QString, icons);
    QFETCH(bool, maximize);
    Description description(icons.toStdString());
    auto form = forms::CreateForm<THintsForm>(description.form);
    for (int shown = 0; shown < 2; ++shown) {
      Widget(form)->show();
      QVERIFY(QTest::qWaitForWindowExposed(Widget(form.get())));
      const auto property = MotifProperty(Widget(form.get()));
      QVERIFY(property.has_value());
      const Told told = Decode(*property);
      QVERIFY(told.move);
      QVERIFY(told.resize);
      QVERIFY(told.minimize);
      QCOMPARE(told.maximize, maximize);
      QVERIFY(!told.close);
      QVERIFY(told.border);
      QVERIFY(told.resizeHandles);
      QVERIFY(told.title);
      QVERIFY(!told.windowMenu);
      QVERIFY(!told.minimizeButton);
      QVERIFY(!told.maximizeButton);
      // What the form says it tells, which tests on other platforms read.
      const forms::MotifHints& hints = WindowManagerHints(*form);
      QCOMPARE(*property, (std::array<std::uint32_t, 5>{hints.flags, hints.functions,
                                                        hints.decorations, 0, 0}));
      Widget(form)->hide();
    }
  }
};

int main(int argc, char* argv[]) {
  forms::TApplication application(argc, argv);
  WindowHintsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_hints_test.moc"
