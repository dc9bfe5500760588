#include "forms/window_hints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace forms {

MotifHints MotifHintsFor(BorderIcons icons) {
  MotifHints hints;
  hints.flags = MotifHints::kFunctions | MotifHints::kDecorations;
  hints.functions = MotifHints::kMove | MotifHints::kResize | MotifHints::kMinimize;
  hints.decorations = MotifHints::kBorder | MotifHints::kResizeHandles | MotifHints::kTitle;
  if (icons.maximize) hints.functions |= MotifHints::kMaximize;
  if (icons.systemMenu) {
    hints.functions |= MotifHints::kClose;
    hints.decorations |= MotifHints::kMenuButton;
    if (icons.minimize) hints.decorations |= MotifHints::kMinimizeButton;
    if (icons.maximize) hints.decorations |= MotifHints::kMaximizeButton;
  }
  return hints;
}

namespace {

#if QT_CONFIG(xcb)
// The atom _MOTIF_WM_HINTS on `connection`, asked for once: the program has
// one connection to its X server.
xcb_atom_t MotifHintsAtom(xcb_connection_t* connection) {
  static xcb_connection_t* askedOn = nullptr;
  static xcb_atom_t atom = XCB_ATOM_NONE;
  if (askedOn != connection) {
    constexpr std::string_view name = "_MOTIF_WM_HINTS";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    if (reply == nullptr) return XCB_ATOM_NONE;
    askedOn = connection;
    atom = reply->atom;
  }
  return atom;
}
#endif

// Writes the hints to the window it watches each time the window is shown.
// Qt writes its own when it creates the native window and when the window
// flags change; both happen before the Show event, and the window manager
// reads the hints when the window is mapped, just after it.
class MotifHintsKeeper : public QObject {
 public:
  explicit MotifHintsKeeper(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

  void Set(MotifHints hints) {
    hints_ = hints;
    if (window_->isVisible()) Write();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) Write();
    return false;
  }

 private:
  void Write() const {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || !window_->isWindow()) return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t atom = MotifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE) return;
    const std::array<std::uint32_t, 5> values{hints_.flags, hints_.functions, hints_.decorations, 0,
                                              0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window_->winId()), atom, atom, 32,
                        static_cast<std::uint32_t>(values.size()), values.data());
    xcb_flush(connection);
#endif
  }

  QWidget* window_;
  MotifHints hints_;
};

}  // namespace

void KeepMotifHints(QWidget* window, MotifHints hints) {
  MotifHintsKeeper* keeper = nullptr;
  for (QObject* child : window->children()) {
    keeper = dynamic_cast<MotifHintsKeeper*>(child);
    if (keeper != nullptr) break;
  }
  if (keeper == nullptr) keeper = new MotifHintsKeeper(window);
  keeper->Set(hints);
}

}  // namespace forms
