#include "forms/qt/error_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTextEdit>
#include <QWindow>
#include <QtMath>

namespace forms {

namespace {

// The icon the style puts on OK buttons, made once for each style and shared
// by every error box. A standard icon is made anew at each request, and each
// new one, once painted, leaves its pixmaps in Qt's global pixmap cache under
// keys that no later icon uses again: one box after another would fill the
// cache. Owned by the style, so it goes when the style goes.
class SharedIcons : public QObject {
 public:
  static const QIcon& OkButton(QStyle* style, const QWidget* widget) {
    static QPointer<SharedIcons> icons;
    if (icons == nullptr || icons->parent() != style) icons = new SharedIcons(style);
    if (icons->ok_.isNull())
      icons->ok_ = style->standardIcon(QStyle::SP_DialogOkButton, nullptr, widget);
    return icons->ok_;
  }

 private:
  explicit SharedIcons(QStyle* style) : QObject(style) {}

  QIcon ok_;
};

// Qt's message box, kept whole within the free area of its screen. A
// message that does not fit in the box Qt lays out (a box wider or taller
// than that area, or a word wider than the box, whose end Qt would cut off)
// is shown in a scrolling text view of its own; any other message exactly as
// Qt shows it.
class ErrorBox : public QMessageBox {
 public:
  ErrorBox(const QString& title, const QString& text, QWidget* over)
      : QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, over) {
    setTextFormat(Qt::PlainText);
    setWindowModality(Qt::ApplicationModal);
    QAbstractButton* ok = button(QMessageBox::Ok);
    if (ok != nullptr && !ok->icon().isNull()) ok->setIcon(SharedIcons::OkButton(style(), ok));
  }

 protected:
  void showEvent(QShowEvent* event) override {
    // Qt sizes and places the box here, before it reaches the screen.
    QMessageBox::showEvent(event);
    if (event->spontaneous()) return;
    const QScreen* screen = this->screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameMargins();
    const QSize room =
        area.size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    if (view_ == nullptr && !Fits(room)) ShowTextInAView(room);
    KeepWithin(area, frame);
  }

 private:
  // The window frame the box gets: its own once it has been on the screen;
  // until then that of its parent, or of another window; failing all, as
  // QDialog guesses, a title bar and thin borders.
  QMargins FrameMargins() const {
    QList<const QWidget*> windows = {this};
    if (parentWidget() != nullptr) windows.append(parentWidget()->window());
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) windows.append(window);
    }
    for (const QWidget* window : windows) {
      const QWindow* handle = window->windowHandle();
      if (handle != nullptr && !handle->frameMargins().isNull()) return handle->frameMargins();
    }
    return QMargins(10, 40, 10, 10);
  }

  QLabel* TextLabel() const { return findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); }

  bool Fits(QSize room) const {
    if (width() > room.width() || height() > room.height()) return false;
    const QLabel* label = TextLabel();
    if (label == nullptr) return true;
    return label->minimumSizeHint().width() <= label->width() &&
           label->heightForWidth(label->width()) <= label->height();
  }

  // Puts the message, wrapped at word boundaries and inside words that do
  // not fit a line, in a read-only text view in place of Qt's label, and
  // makes the box as wide as Qt made it and as tall as the text, both within
  // `room`; a longer text scrolls. The label keeps the text, which is still
  // the box's text().
  void ShowTextInAView(QSize room) {
    QLabel* label = TextLabel();
    auto* grid = qobject_cast<QGridLayout*>(layout());
    const int index = label != nullptr && grid != nullptr ? grid->indexOf(label) : -1;
    if (index < 0) return;  // laid out otherwise than this Qt does: left as it is
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);

    view_ = new QTextEdit(this);
    view_->setObjectName(QStringLiteral("forms_error_box_text"));
    view_->setReadOnly(true);
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setLineWrapMode(QTextEdit::WidgetWidth);
    view_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view_->document()->setDocumentMargin(0);
    // The label's look: the box's background and the window text colour.
    view_->viewport()->setAutoFillBackground(false);
    QPalette palette = view_->palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setBrush(group, QPalette::Text, palette.brush(group, QPalette::WindowText));
    }
    view_->setPalette(palette);
    view_->setAccessibleName(windowTitle());
    view_->setPlainText(label->text());

    const int besideText = width() - label->width();
    const int aboveAndBelowText = height() - label->height();
    const int boxWidth = qMin(width(), room.width());
    const int viewWidth = boxWidth - besideText;
    const int viewRoom = room.height() - aboveAndBelowText;
    int textHeight = TextHeight(viewWidth);
    if (textHeight > viewRoom) {
      textHeight = TextHeight(viewWidth - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                               view_->verticalScrollBar()));
    }
    const int viewHeight = qMax(qMin(textHeight, viewRoom), fontMetrics().lineSpacing());
    view_->setFixedSize(viewWidth, viewHeight);

    label->hide();
    grid->addWidget(view_, row, column, rowSpan, columnSpan);
    view_->show();  // now, not on the next turn of the event loop as a new child would
    setFixedSize(boxWidth, aboveAndBelowText + viewHeight);
    // Centred over its parent again, as QDialog places it: by the program,
    // not moved by the user.
    adjustPosition(parentWidget());
    setAttribute(Qt::WA_Moved, false);
    if (QAbstractButton* ok = button(QMessageBox::Ok)) ok->setFocus();
  }

  int TextHeight(int width) const {
    view_->document()->setTextWidth(width);
    return qCeil(view_->document()->size().height());
  }

  // Moves the box, with its frame, into `area` where it reaches beyond: Qt
  // keeps the frame's top left corner within the screen, but counts neither
  // the right nor the bottom edge of the frame.
  void KeepWithin(const QRect& area, const QMargins& frame) {
    QRect outer = geometry().marginsAdded(frame);
    if (outer.right() > area.right()) outer.moveRight(area.right());
    if (outer.bottom() > area.bottom()) outer.moveBottom(area.bottom());
    if (outer.left() < area.left()) outer.moveLeft(area.left());
    if (outer.top() < area.top()) outer.moveTop(area.top());
    const QRect inner = outer.marginsRemoved(frame);
    if (inner == geometry()) return;
    setGeometry(inner);
    setAttribute(Qt::WA_Moved, false);  // placed by the program, as QDialog does, not by the user
  }

  QTextEdit* view_ = nullptr;
};

}  // namespace

void ShowErrorBox(const QString& title, const QString& text, QWidget* over) {
  ErrorBox box(title, text, over);
  const QPointer<QWidget> active = QApplication::activeWindow();
  box.exec();
  // Back to the window that was active, whose focus widget gets the focus
  // again (most window managers do this by themselves, not all).
  if (active != nullptr && active->isVisible()) active->activateWindow();
}

}  // namespace forms
