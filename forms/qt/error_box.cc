#include "forms/qt/error_box.h"

#include "forms/error_box.h"
#include "forms/qt/error_box_dialog.h"
#include "forms/qt/widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>
#include <QtMath>

namespace forms {

namespace {

// The style's standard icons, each made once for each style and shared by
// every error box. A standard icon is made anew at each request, and each new
// one, once painted, leaves its pixmaps in Qt's global pixmap cache under
// keys that no later icon uses again: one box after another would fill the
// cache. Owned by the style, so they go when the style goes.
class SharedIcons : public QObject {
 public:
  static QIcon Standard(QStyle* style, QStyle::StandardPixmap which, const QWidget* widget) {
    static QPointer<SharedIcons> icons;
    if (icons == nullptr || icons->parent() != style) icons = new SharedIcons(style);
    QIcon& icon = icons->icons_[which];
    if (icon.isNull()) icon = style->standardIcon(which, nullptr, widget);
    return icon;
  }

 private:
  explicit SharedIcons(QStyle* style) : QObject(style) {}

  QHash<QStyle::StandardPixmap, QIcon> icons_;
};

const QString kTextViewName = QStringLiteral("forms_error_box_text");

// The box's text view as screen readers meet it: a label holding the message
// (a read-only text view would otherwise read as an edit box), the label of
// the box. A screen reader reads the message once, as the box's description:
// Orca reads a label related to nothing as text of its own, and so, in its
// version 43, said the message twice, the label's and the description.
class AccessibleMessage : public QAccessibleWidget {
 public:
  explicit AccessibleMessage(QWidget* view) : QAccessibleWidget(view, QAccessible::StaticText) {}

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related =
        QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) != 0) {
      QAccessibleInterface* box = QAccessible::queryAccessibleInterface(widget()->parentWidget());
      if (box != nullptr) related.append({box, QAccessible::Labelled});
    }
    return related;
  }
};

// How screen readers meet the box: as an alert, whose name is the title and
// whose description the message, and its text view as the message's label.
QAccessibleInterface* AccessibleErrorBox(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  if (className == QLatin1String(ErrorBox::staticMetaObject.className())) {
    return new QAccessibleWidget(widget, QAccessible::AlertMessage);
  }
  if (className == QLatin1String("QTextEdit") && object->objectName() == kTextViewName &&
      qobject_cast<ErrorBox*>(object->parent()) != nullptr) {
    return new AccessibleMessage(widget);
  }
  return nullptr;
}

// Lays `text` out in `mode` on lines `width` pixels wide. The mode changes
// while the width is unlimited, where the text lays out as one line per
// paragraph whatever the mode: changed at a narrow width, it would lay the
// text out there once more, which for a long word and a mode that breaks
// inside words costs more than the text's length.
void Wrap(QTextDocument& text, QTextOption::WrapMode mode, qreal width) {
  QTextOption option = text.defaultTextOption();
  if (option.wrapMode() != mode) {
    if (text.textWidth() >= 0) text.setTextWidth(-1);
    option.setWrapMode(mode);
    text.setDefaultTextOption(option);
  }
  if (text.textWidth() != width) text.setTextWidth(width);
}

// The width `text` needs on a line of its own: its longest line, or, when
// wrapped at word boundaries, its longest word.
int NaturalTextWidth(QTextDocument& text, bool wrapAtWords) {
  if (wrapAtWords) {
    Wrap(text, QTextOption::WordWrap, 1);  // each word on a line of its own
  } else {
    Wrap(text, QTextOption::NoWrap, -1);
  }
  return qCeil(text.idealWidth());
}

// The height of `text` on lines `width` pixels wide, broken anywhere: no
// more than its height wrapped at word boundaries, and inside words that do
// not fit, as the view wraps it, and, unlike that, laid out in a time that
// grows with the length alone (the view's wrapping looks for the end of a
// long word again on each of its lines).
int HeightBrokenAnywhere(QTextDocument& text, int width) {
  Wrap(text, QTextOption::WrapAnywhere, width);
  return qCeil(text.size().height());
}

}  // namespace

ErrorBox::ErrorBox(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent),
      text_(text),
      iconKind_(QStyle::SP_MessageBoxCritical),
      icon_(new QLabel(this)),
      view_(new QTextEdit(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok, this)) {
  static const bool accessible = [] {
    QAccessible::installFactory(AccessibleErrorBox);
    return true;
  }();
  Q_UNUSED(accessible);

  setWindowTitle(title);
  setWindowModality(Qt::ApplicationModal);
  setAccessibleDescription(text);

  icon_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon_->setPixmap(SharedIcons::Standard(style(), iconKind_, this)
                       .pixmap(QSize(iconSize, iconSize), devicePixelRatio()));

  view_->setObjectName(kTextViewName);
  view_->setReadOnly(true);
  view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The keyboard stays with the OK button, so that Enter and Space close the
  // box wherever the user clicked; the mouse still selects and copies.
  view_->setFocusPolicy(Qt::NoFocus);
  view_->setFrameShape(QFrame::NoFrame);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setLineWrapMode(QTextEdit::WidgetWidth);
  view_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  view_->document()->setDocumentMargin(0);
  // A label's look: the box's background and the window-text colour.
  view_->viewport()->setAutoFillBackground(false);
  QPalette palette = view_->palette();
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setBrush(group, QPalette::Text, palette.brush(group, QPalette::WindowText));
  }
  view_->setPalette(palette);
  view_->setPlainText(text);
  view_->setAccessibleName(text);
  // Shown by FitInto once it has its size, so that it lays its text out once,
  // at that size (shown with the box, it would lay it out first at its initial
  // width). Meanwhile its place in the grid is kept.
  QSizePolicy policy = view_->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  view_->setSizePolicy(policy);
  view_->hide();

  buttons_->setCenterButtons(
      style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  QPushButton* ok = buttons_->button(QDialogButtonBox::Ok);
  ok->setDefault(true);
  ok->setFocus();
  if (!ok->icon().isNull()) {
    ok->setIcon(SharedIcons::Standard(style(), QStyle::SP_DialogOkButton, ok));
  }

  // Qt's message box layout: the icon at the top left, a small indent, the
  // text, and the buttons in a row of their own below both.
  auto* grid = new QGridLayout(this);
  grid->addWidget(icon_, 0, 0, 2, 1, Qt::AlignTop);
  grid->addItem(new QSpacerItem(7, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 1, 2, 1);
  grid->addWidget(view_, 0, 2, 1, 1);
  grid->addWidget(buttons_, 2, 0, 1, 3);
  // The box sets its own size in FitInto.
  grid->setSizeConstraint(QLayout::SetNoConstraint);
}

QPixmap ErrorBox::IconPixmap() const { return icon_->pixmap(); }

void ErrorBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  // Laid out here, where the screen is known and before the box reaches it.
  const QWidget* over = parentWidget() != nullptr ? parentWidget()->window() : this;
  const QScreen* screen = over->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  const QRect area = screen->availableGeometry();
  const QMargins frame = FrameMargins();
  FitInto(area, frame);
  // Centred over its parent for the size it now has, as QDialog places it:
  // by the program, not moved by the user.
  adjustPosition(parentWidget());
  setAttribute(Qt::WA_Moved, false);
  KeepWithin(area, frame);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

// The window frame the box gets: its own once it has been on the screen;
// until then that of its parent, or of another window; failing all, as
// QDialog guesses, a title bar and thin borders.
QMargins ErrorBox::FrameMargins() const {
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

// Sizes the box for its message on a screen whose free area is `area`, the
// box's frame being `frame`.
void ErrorBox::FitInto(const QRect& area, const QMargins& frame) {
  // Qt's message box rule, so that an ordinary box looks as it always did:
  // up to a soft limit the box is as wide as the text's longest line; beyond
  // it the text wraps at word boundaries and the box is as wide as the soft
  // limit or the longest word, up to a hard limit, where words wrap too.
  const int screenWidth = area.width();
  const int hardLimit = screenWidth <= 1024 ? screenWidth : qMin(screenWidth - 480, 1000);
  const int softLimit = qMin(screenWidth / 2, 500);
  // The widths measured in a document of its own, with the view hidden (its
  // place kept in the grid): a shown view lays its whole text out again at
  // each new width, and a long word costs each such layout more than its
  // length. Shown at its final width, the view lays its text out once.
  view_->hide();
  QTextDocument text;
  text.setDefaultFont(view_->font());
  text.setDocumentMargin(0);
  text.setPlainText(text_);
  const int lineHeight = view_->fontMetrics().lineSpacing();
  int width = SizeAround(QSize(NaturalTextWidth(text, false), lineHeight)).width();
  if (width > softLimit) {
    width = qMax(softLimit, SizeAround(QSize(NaturalTextWidth(text, true), lineHeight)).width());
    width = qMin(width, hardLimit);
  }
  // Room for the title in the title bar, as Qt's message box leaves it.
  const QFontMetrics titleMetrics(QApplication::font("QMdiSubWindowTitleBar"));
  width = qMax(width, qMin(titleMetrics.horizontalAdvance(windowTitle()) + 50, hardLimit));

  const QSize room = area.size().shrunkBy(frame);
  width = qMin(width, room.width());
  // What the box needs beside and above and below the text, with a text
  // larger than the icon and wider than the buttons.
  constexpr int kLarge = 4000;
  const QSize around = SizeAround(QSize(kLarge, kLarge)) - QSize(kLarge, kLarge);
  const int viewWidth = qMax(width - around.width(), 1);
  const int viewRoom = room.height() - around.height();
  // The view lays the text out itself, once, at its final width, and gives
  // its height. Text that surely does not fit scrolls, beside a scroll bar
  // shown from the start, so that the view need not lay it out once without
  // the bar and once more with it; any other text gets the bar if it turns
  // out not to fit. Beside the bar it is narrower, so no shorter, and the
  // view is as tall as the room whatever its height.
  const bool scrolls = HeightBrokenAnywhere(text, viewWidth) > viewRoom;
  view_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
  view_->setFixedSize(viewWidth, qMax(viewRoom, lineHeight));
  view_->show();
  const int textHeight = qCeil(view_->document()->size().height());
  const int viewHeight = qMax(qMin(textHeight, viewRoom), lineHeight);
  // The same width: the view keeps its layout.
  const QSize box = SizeAround(QSize(viewWidth, viewHeight));
  setFixedSize(qMax(width, box.width()), box.height());
}

// The size of the box with the text view at `viewSize`.
QSize ErrorBox::SizeAround(QSize viewSize) {
  view_->setFixedSize(viewSize);
  layout()->invalidate();
  layout()->activate();
  return layout()->totalMinimumSize();
}

// Moves the box, with its frame, into `area` where it reaches beyond: Qt
// keeps the frame's top left corner within the screen, but counts neither
// the right nor the bottom edge of the frame.
void ErrorBox::KeepWithin(const QRect& area, const QMargins& frame) {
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

namespace qt {

void ShowErrorBox(std::string_view title, std::string_view text, QWidget* over) {
  const QPointer<QWidget> active = QApplication::activeWindow();
  // On the heap and watched: should `over` go while the box is open, it
  // deletes the box, the box's event loop ends, and the pointer reads null.
  const QPointer<ErrorBox> box =
      new ErrorBox(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())),
                   QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), over);
  box->exec();
  delete box.data();
  // Back to the window that was active, whose focus widget gets the focus
  // again (most window managers do this by themselves, not all).
  if (active != nullptr && active->isVisible()) active->activateWindow();
}

}  // namespace qt

void ShowErrorBox(std::string_view title, std::string_view text, TForm* owner) {
  qt::ShowErrorBox(title, text, qt::Widget(owner));
}

}  // namespace forms
