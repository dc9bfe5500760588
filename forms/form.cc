#include "forms/form.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QWindow>
#include <stdexcept>

#include "forms/button.h"
#include "forms/label.h"
#include "forms/metrics.h"
#include "forms/window_hints.h"

namespace forms {

namespace {

bool HiddenByChoice(const QWidget* widget) {
  return widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

std::invalid_argument DescriptionError(const QObject* form, const QString& what) {
  return std::invalid_argument((form->objectName() + QStringLiteral(": ") + what).toStdString());
}

}  // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent), scrollArea_(new QScrollArea(this)), client_(new QWidget) {
  scrollArea_->setFrameShape(QFrame::NoFrame);
  scrollArea_->setFocusPolicy(Qt::NoFocus);
  scrollArea_->setWidgetResizable(true);
  scrollArea_->setWidget(client_);
  scrollArea_->installEventFilter(this);
  client_->installEventFilter(this);
}

TForm::~TForm() = default;

void TForm::SetDesignFontHeight(int height) {
  designFontHeight_ = height;
  ApplyFont();
}

void TForm::SetDesignPixelsPerInch(int density) {
  designPixelsPerInch_ = density;
  ApplyFont();
}

void TForm::Loaded() {
  // The description creates the controls as children of the form itself;
  // they live in the client area, which scrolls.
  const QObjectList children = this->children();
  for (QObject* child : children) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control == nullptr || control == scrollArea_ || control->isWindow()) continue;
    const bool hidden = HiddenByChoice(control);
    control->setParent(client_);
    if (!hidden) control->show();
  }
  ApplyBorderIcons();
  ApplyColor();
  ScaleControls();
  BindHandlers();
  UpdateClientExtent();
  // A window's position is that of its outer frame; its size is the client
  // size, which is fitted to the outer size once the frame is known.
  move(designedFrame_.topLeft());
  FitOuterSize();
  outerSizePending_ = true;
}

void TForm::ApplyBorderIcons() {
  bool maximize = false;
  for (const QString& icon : borderIcons_.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    if (icon.trimmed() != QLatin1String("biMaximize")) {
      throw DescriptionError(this, QStringLiteral("unknown border icon ") + icon.trimmed());
    }
    maximize = true;
  }
  // Without the system menu the title bar has no buttons at all; X11 window
  // managers are told what the flags cannot say (see window_hints.h).
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  motifHints_ = MotifHintsFor(maximize);
}

void TForm::ApplyColor() {
  if (color_ != QLatin1String("clBtnFace")) {
    throw DescriptionError(this, QStringLiteral("unknown colour ") + color_);
  }
  client_->setBackgroundRole(QPalette::Button);
  client_->setAutoFillBackground(true);
}

void TForm::ApplyFont() {
  if (designFontHeight_ <= 0 || designPixelsPerInch_ <= 0) return;
  QFont scaled = font();
  scaled.setPixelSize(MulDiv(designFontHeight_, logicalDpiY(), designPixelsPerInch_));
  setFont(scaled);
}

void TForm::ScaleControls() {
  if (designTextHeight_ <= 0) return;
  const int height = TextHeight(font());
  if (height == designTextHeight_) return;
  const QList<QWidget*> controls = client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* control : controls) {
    const QRect bounds = control->geometry();
    const int left = MulDiv(bounds.x(), height, designTextHeight_);
    const int top = MulDiv(bounds.y(), height, designTextHeight_);
    const int right = MulDiv(bounds.x() + bounds.width(), height, designTextHeight_);
    const int bottom = MulDiv(bounds.y() + bounds.height(), height, designTextHeight_);
    control->setGeometry(left, top, right - left, bottom - top);
  }
  // Self-sizing labels keep their scaled top-left corner and fit the text.
  for (TLabel* label : client_->findChildren<TLabel*>(Qt::FindDirectChildrenOnly)) {
    label->AdjustBounds();
  }
}

void TForm::BindHandlers() {
  for (TButton* button : client_->findChildren<TButton*>()) {
    const QString& name = button->OnClickName();
    if (name.isEmpty()) continue;
    const auto handler = handlers_.find(name);
    if (handler == handlers_.end()) {
      throw DescriptionError(this, QStringLiteral("no handler named ") + name);
    }
    button->OnClick = handler->second;
  }
}

void TForm::FitOuterSize() {
  QMargins frame;
  if (const QWindow* window = windowHandle()) frame = window->frameMargins();
  resize(designedFrame_.width() - frame.left() - frame.right(),
         designedFrame_.height() - frame.top() - frame.bottom());
}

void TForm::UpdateClientExtent() {
  QSize extent(0, 0);
  for (const QWidget* control : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (HiddenByChoice(control)) continue;
    const QRect bounds = control->geometry();
    extent = extent.expandedTo(QSize(bounds.x() + bounds.width(), bounds.y() + bounds.height()));
  }
  client_->setMinimumSize(extent);
}

void TForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scrollArea_->setGeometry(rect());
}

bool TForm::event(QEvent* event) {
  if (event->type() == QEvent::Show && outerSizePending_ && windowHandle() != nullptr) {
    // Where the platform knows the frame at once (no window manager), this
    // fits it; otherwise the first exposure, after the window manager has
    // framed the window, does.
    FitOuterSize();
    windowHandle()->installEventFilter(this);
  }
  if (event->type() == QEvent::Show) WriteMotifHints(this, motifHints_);
  return QWidget::event(event);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scrollArea_) {
    // Keys no control takes do not scroll the window; they go on to the form.
    if (event->type() == QEvent::KeyPress) {
      event->ignore();
      return true;
    }
  } else if (watched == client_) {
    switch (event->type()) {
      case QEvent::ChildAdded:
        if (auto* control = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
          control->installEventFilter(this);
        }
        break;
      case QEvent::ChildRemoved:
        UpdateClientExtent();
        break;
      default:
        break;
    }
  } else if (watched == windowHandle()) {
    if (event->type() == QEvent::Expose && outerSizePending_ && windowHandle()->isExposed()) {
      outerSizePending_ = false;
      windowHandle()->removeEventFilter(this);
      FitOuterSize();
    }
  } else if (watched->parent() == client_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        UpdateClientExtent();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace forms
