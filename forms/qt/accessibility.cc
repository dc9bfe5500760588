#include "forms/qt/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "forms/application.h"
#include "forms/common/port.h"
#include "forms/qt/application.h"
#include "forms/qt/edit.h"

namespace forms::qt {

namespace {

// A TEdit's box as screen readers meet it: Qt's own accessible line edit in all
// but the text attributes, where the whole text is one run with no
// attributes of its own (a line edit shows its text in one font and colour).
// Qt's interface is not exported, so this one holds it and hands everything
// else on to it.
class AccessibleEdit : public QAccessibleInterface,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
 public:
  explicit AccessibleEdit(QAccessibleInterface* qt) : qt_(qt), qtId_(QAccessible::uniqueId(qt)) {}
  AccessibleEdit(const AccessibleEdit&) = delete;
  AccessibleEdit& operator=(const AccessibleEdit&) = delete;
  // Qt's interface is in Qt's cache of interfaces too, under an id no one
  // asks for: it goes with this one.
  ~AccessibleEdit() override { QAccessible::deleteAccessibleInterface(qtId_); }

  bool isValid() const override { return qt_->isValid(); }
  QObject* object() const override { return qt_->object(); }
  QWindow* window() const override { return qt_->window(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return qt_->relations(match);
  }
  QAccessibleInterface* focusChild() const override { return qt_->focusChild(); }
  QAccessibleInterface* childAt(int x, int y) const override { return qt_->childAt(x, y); }
  QAccessibleInterface* parent() const override { return qt_->parent(); }
  QAccessibleInterface* child(int index) const override { return qt_->child(index); }
  int childCount() const override { return qt_->childCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return qt_->indexOfChild(child);
  }
  QString text(QAccessible::Text t) const override { return qt_->text(t); }
  void setText(QAccessible::Text t, const QString& text) override { qt_->setText(t, text); }
  QRect rect() const override { return qt_->rect(); }
  QAccessible::Role role() const override { return qt_->role(); }
  QAccessible::State state() const override { return qt_->state(); }
  QColor foregroundColor() const override { return qt_->foregroundColor(); }
  QColor backgroundColor() const override { return qt_->backgroundColor(); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface && Text() != nullptr) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface && Editable() != nullptr) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return qt_->interface_cast(type);
  }

  // QAccessibleTextInterface: Qt's, but for the attributes.
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = Text()->characterCount();
    return QString();
  }
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    Text()->selection(selectionIndex, startOffset, endOffset);
  }
  int selectionCount() const override { return Text()->selectionCount(); }
  void addSelection(int startOffset, int endOffset) override {
    Text()->addSelection(startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override { Text()->removeSelection(selectionIndex); }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    Text()->setSelection(selectionIndex, startOffset, endOffset);
  }
  int cursorPosition() const override { return Text()->cursorPosition(); }
  void setCursorPosition(int position) override { Text()->setCursorPosition(position); }
  QString text(int startOffset, int endOffset) const override {
    return Text()->text(startOffset, endOffset);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override {
    return Text()->textBeforeOffset(offset, boundaryType, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override {
    return Text()->textAfterOffset(offset, boundaryType, startOffset, endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override {
    return Text()->textAtOffset(offset, boundaryType, startOffset, endOffset);
  }
  int characterCount() const override { return Text()->characterCount(); }
  QRect characterRect(int offset) const override { return Text()->characterRect(offset); }
  int offsetAtPoint(const QPoint& point) const override { return Text()->offsetAtPoint(point); }
  void scrollToSubstring(int startIndex, int endIndex) override {
    Text()->scrollToSubstring(startIndex, endIndex);
  }

  // QAccessibleEditableTextInterface: Qt's.
  void deleteText(int startOffset, int endOffset) override {
    Editable()->deleteText(startOffset, endOffset);
  }
  void insertText(int offset, const QString& text) override {
    Editable()->insertText(offset, text);
  }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    Editable()->replaceText(startOffset, endOffset, text);
  }

 private:
  QAccessibleTextInterface* Text() const { return qt_->textInterface(); }
  QAccessibleEditableTextInterface* Editable() const { return qt_->editableTextInterface(); }

  QAccessibleInterface* qt_;
  QAccessible::Id qtId_;
};

// Qt asks the factories for each class of an object, most derived first:
// for a TEdit's box this one answers, with Qt's line edit interface, which Qt makes
// when asked again while this one keeps out of the way, wrapped.
QAccessibleInterface* AccessibleEditFactory(const QString& className, QObject* object) {
  static bool asking = false;
  if (asking || className != QLatin1String(Edit::staticMetaObject.className())) return nullptr;
  asking = true;
  QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(object);
  asking = false;
  return qt != nullptr ? new AccessibleEdit(qt) : nullptr;
}

// Tells screen readers, on the accessibility bus, that the description of
// `control` is now `description`: the event AT-SPI defines, with the new
// description as its data, sent through the connection of Qt's own bridge
// (named "a11y"), so that it comes from this application. Qt's bridge (6.4)
// sends, with its own description change, the object instead of the text,
// which screen readers cannot speak. Nothing when no screen reader listens.
void SendDescriptionChange(QWidget* control, const QString& description) {
  if (!QAccessible::isActive()) return;
  QDBusConnection bus(QStringLiteral("a11y"));
  if (!bus.isConnected()) return;
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  if (accessible == nullptr) return;
  QDBusMessage change = QDBusMessage::createSignal(
      QStringLiteral("/org/a11y/atspi/accessible/") +
          QString::number(QAccessible::uniqueId(accessible)),
      QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
  change << QStringLiteral("accessible-description") << 0 << 0
         << QVariant::fromValue(QDBusVariant(description)) << QVariantMap();
  bus.send(change);
}

// The watcher a test set, if any (qt::Application::WatchNews).
const NewsWatcher* Watcher() {
  if (forms::Application == nullptr) return nullptr;
  const NewsWatcher& watcher =
      static_cast<const Application&>(Internal::Impl(*forms::Application)).News();
  return watcher ? &watcher : nullptr;
}

// Tells screen readers, or the watcher when a test set one, the description
// of `control`.
void TellDescription(QWidget* control, const QString& description) {
  if (const NewsWatcher* watcher = Watcher()) {
    (*watcher)(control, description);
  } else {
    SendDescriptionChange(control, description);
  }
}

// The news a focused control carries as its description, as screen readers
// know it, until it loses the focus (or goes): then they are told its own
// description again, which it kept all along, so that the news is not read
// again as part of the control when the focus comes back.
class News : public QObject {
 public:
  static void Tell(QWidget* control, const QString& news) {
    if (control->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly) == nullptr) {
      new News(control);
    }
    // Cleared first, so that the same news told again is a change again:
    // the same report after a second calculation is heard again.
    TellDescription(control, QString());
    TellDescription(control, news);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == control_ && event->type() == QEvent::FocusOut) {
      control_->removeEventFilter(this);
      TellDescription(control_, control_->accessibleDescription());
      setObjectName(QString());
      deleteLater();
    }
    return false;
  }

 private:
  explicit News(QWidget* control) : QObject(control), control_(control) {
    setObjectName(kName);
    control->installEventFilter(this);
  }

  static inline const QString kName = QStringLiteral("forms_news");
  QPointer<QWidget> control_;
};

}  // namespace

void UseWholeTextRuns() {
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleEditFactory);
    return true;
  }();
  Q_UNUSED(installed);
}

void TellFocusedControl(const QWidget* label, const QString& news) {
  if (!QAccessible::isActive() && Watcher() == nullptr) return;
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || focus->window() != label->window()) return;
  News::Tell(focus, news);
}

}  // namespace forms::qt
