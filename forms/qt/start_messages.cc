/*
 * Stands in for Qt's message handler during startup and queues what arrives until Release passes
 * the queue to the earlier handler. A fatal message ends the holding at once: if it says that no
 * platform plugin started, the process exits with a line of its own; otherwise the queue goes out
 * first and the fatal message after it. The queue and the current holder are touched only under
 * the lock, while handlers are called outside it.
 */
#include "forms/qt/start_messages.h"

#include <QLatin1StringView>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "forms/qt/missing_display.h"

namespace forms {

namespace {

// Qt's last word when none of the platforms started, and what follows it.
constexpr QLatin1StringView kNoPlatformStarted("no Qt platform plugin could be initialized");
constexpr QLatin1StringView kInstalledPlugins("Available platform plugins are: ");

// A null pointer stored in a QByteArray stays null, and constData() would turn it into an empty
// string; this gives the handler the null pointer back.
const char* OrNull(const QByteArray& text) { return text.isNull() ? nullptr : text.constData(); }

// The platform plugins installed, as Qt's last word lists them.
QStringList InstalledPlugins(const QString& fatal) {
  QStringList installed;
  const qsizetype list = fatal.indexOf(kInstalledPlugins);
  if (list < 0) return installed;
  // Only the rest of that line counts: "offscreen, xcb." loses its full stop and splits into
  // "offscreen" and "xcb".
  QString names = fatal.mid(list + kInstalledPlugins.size()).section(QLatin1Char('\n'), 0, 0);
  if (names.endsWith(QLatin1Char('.'))) names.chop(1);
  for (const QString& name : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    installed.append(name.trimmed());
  }
  return installed;
}

}  // namespace

std::mutex StartMessages::lock;
StartMessages* StartMessages::holder = nullptr;

StartMessages::StartMessages() {
  const std::lock_guard guard(lock);
  if (holder != nullptr) return;
  holder = this;
  holding_ = true;
  // Another thread's message can reach Hold as soon as it is installed; it waits there for the
  // lock until handedOver_ is set.
  handedOver_ = qInstallMessageHandler(Hold);
}

StartMessages::~StartMessages() { Release(); }

void StartMessages::Release() {
  std::vector<Held> messages;
  {
    const std::lock_guard guard(lock);
    // Makes a second call harmless, as well as the destruction of an object that never held
    // anything.
    if (!holding_) return;
    holding_ = false;
    holder = nullptr;
    qInstallMessageHandler(handedOver_);
    messages.swap(held_);
  }
  Send(handedOver_, messages);
}

void StartMessages::Send(QtMessageHandler handler, const std::vector<Held>& messages) {
  for (const Held& message : messages) {
    const QMessageLogContext context(OrNull(message.file), message.line, OrNull(message.function),
                                     OrNull(message.category));
    handler(message.type, context, message.text);
  }
}

void StartMessages::Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  StartMessages* holding = nullptr;
  QtMessageHandler handler = nullptr;
  {
    const std::lock_guard guard(lock);
    holding = holder;
    if (holding == nullptr) {
      // Released while this message was on its way: the handler installed
      // now is the one to have it.
      handler = qInstallMessageHandler(nullptr);
      // Installing a handler is how the current one is learned, so it is put straight back.
      qInstallMessageHandler(handler);
    } else if (type != QtFatalMsg) {
      // The context's strings are copied, as its pointers need not outlive this call.
      holding->held_.push_back({type, QByteArray(context.file), context.line,
                                QByteArray(context.function), QByteArray(context.category), text});
      return;
    }
  }
  // The lock is free by now; both calls below take it again, and a std::mutex locked twice by one
  // thread would deadlock.
  if (holding != nullptr) {
    if (text.contains(kNoPlatformStarted)) holding->ExitForMissingDisplay(text);
    // Any other fatal message goes out as usual, after what was held back.
    handler = holding->handedOver_;
    holding->Release();
  }
  handler(type, context, text);
}

void StartMessages::ExitForMissingDisplay(const QString& fatal) {
  FailedStart failure;
  failure.installed = InstalledPlugins(fatal);
  std::vector<Held> messages;
  {
    const std::lock_guard guard(lock);
    messages = held_;
  }
  for (const Held& message : messages) failure.messages.append(message.text);
  const QString display = qEnvironmentVariable("DISPLAY");
  failure.xServer = XServerAt(display);
  const NoWindow noWindow = MissingDisplay(qEnvironmentVariable("QT_QPA_PLATFORM"), display,
                                           qEnvironmentVariable("WAYLAND_DISPLAY"), failure);
  std::fprintf(stderr, "%s: cannot open a window: %s\n", program_invocation_short_name,
               noWindow.reason.toLocal8Bit().constData());
  // _Exit flushes no stdio buffers, so this is done by hand, also keeping the line ahead of Qt's
  // messages.
  std::fflush(stderr);
  if (noWindow.qtMessagesTellWhy && handedOver_ != nullptr) {
    Send(handedOver_, messages);
    std::fflush(stderr);
  }
  // Qt is half started: nothing of it is torn down.
  std::_Exit(1);
}

}  // namespace forms
