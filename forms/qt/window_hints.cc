/*
 * Composes the Motif hints for a form's frame and stores them as a property on its X11 window.
 * MotifHintsFor only computes the words; WriteMotifHints sends them, with the property's atom from
 * a cache that spares later calls the round trip to the server.
 */
#include "forms/qt/window_hints.h"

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

// The result has flags 3, decorations 14 and functions 14, or 30 (14 + 16) with `maximize`. Bit 0
// stays clear in both fields, since there it means "all" and would turn the listed bits into
// exceptions.
MotifHints MotifHintsFor(bool maximize) {
  MotifHints hints;
  hints.flags = MotifHints::kFunctions | MotifHints::kDecorations;
  hints.functions = MotifHints::kMove | MotifHints::kResize | MotifHints::kMinimize;
  if (maximize) hints.functions |= MotifHints::kMaximize;
  hints.decorations = MotifHints::kBorder | MotifHints::kResizeHandles | MotifHints::kTitle;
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
    // A failed request leaves the cache untouched, so the next call asks again.
    if (reply == nullptr) return XCB_ATOM_NONE;
    askedOn = connection;
    atom = reply->atom;
  }
  return atom;
}
#endif

}  // namespace

void WriteMotifHints(QWidget* window, MotifHints hints) {
#if QT_CONFIG(xcb)
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // The interface is null when Qt runs on another platform, even in a build with xcb.
  if (x11 == nullptr || !window->isWindow()) return;
  xcb_connection_t* connection = x11->connection();
  const xcb_atom_t atom = MotifHintsAtom(connection);
  if (atom == XCB_ATOM_NONE) return;
  const std::array<std::uint32_t, 5> values{hints.flags, hints.functions, hints.decorations, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                      atom, atom, 32, static_cast<std::uint32_t>(values.size()), values.data());
  // xcb only queues the request; the flush sends it now.
  xcb_flush(connection);
#else
  Q_UNUSED(window);
  Q_UNUSED(hints);
#endif
}

}  // namespace forms
