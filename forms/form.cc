#include "forms/form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>
#include <stdexcept>

#include "forms/application.h"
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

TForm::TForm(QWidget* parent) : QScrollArea(parent), client_(new QWidget) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
  setWidget(client_);
  client_->installEventFilter(this);
  for (const QObject* child : children()) ownChildren_.insert(child);
}

TForm::~TForm() = default;

void TForm::Loaded() {
  // The description creates the controls as children of the form itself;
  // they live in the client area, which scrolls.
  const QObjectList children = this->children();
  for (QObject* child : children) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control == nullptr || control->isWindow() || ownChildren_.count(child) != 0) continue;
    const bool hidden = HiddenByChoice(control);
    control->setParent(client_);
    if (!hidden) control->show();
  }
  ApplyBorderIcons();
  ApplyColor();
  ApplyFont();
  ScaleControls();
  BindHandlers();
  UpdateClientExtent();
  // A window's position is that of its outer frame; its size is the client
  // size, which is fitted to the outer size once the frame is known.
  move(left_, top_);
  FitOuterSize();
  outerSizePending_ = true;
}

void TForm::ApplyBorderIcons() {
  bool systemMenu = false;
  bool minimize = false;
  bool maximize = false;
  for (const QString& icon : borderIcons_.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QString name = icon.trimmed();
    if (name == QLatin1String("biSystemMenu")) {
      systemMenu = true;
    } else if (name == QLatin1String("biMinimize")) {
      minimize = true;
    } else if (name == QLatin1String("biMaximize")) {
      maximize = true;
    } else if (!name.isEmpty()) {
      throw DescriptionError(this, QStringLiteral("unknown border icon ") + name);
    }
  }
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (systemMenu) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimize) flags |= Qt::WindowMinimizeButtonHint;
    if (maximize) flags |= Qt::WindowMaximizeButtonHint;
  }
  setWindowFlags(flags);
  // Qt's flags cannot allow maximising and minimising without showing their
  // buttons; on X11 the form tells the window manager directly.
  KeepMotifHints(this, MotifHintsFor({systemMenu, minimize, maximize}));
}

void TForm::ApplyColor() {
  QPalette::ColorRole role;
  if (color_ == QLatin1String("clBtnFace")) {
    role = QPalette::Button;
  } else if (color_ == QLatin1String("clWindow")) {
    role = QPalette::Base;
  } else {
    throw DescriptionError(this, QStringLiteral("unknown colour ") + color_);
  }
  setBackgroundRole(role);
  viewport()->setBackgroundRole(role);
  client_->setBackgroundRole(role);
  client_->setAutoFillBackground(true);
}

void TForm::ApplyFont() {
  if (fontHeight_ <= 0) return;
  QFont scaled = font();
  scaled.setPixelSize(MulDiv(fontHeight_, logicalDpiY(), pixelsPerInch_));
  setFont(scaled);
}

void TForm::ScaleControls() {
  if (textHeight_ <= 0) return;
  const int height = forms::TextHeight(font());
  if (height == textHeight_) return;
  const QList<QWidget*> controls = client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* control : controls) {
    const QRect bounds = control->geometry();
    const int left = MulDiv(bounds.x(), height, textHeight_);
    const int top = MulDiv(bounds.y(), height, textHeight_);
    const int right = MulDiv(bounds.x() + bounds.width(), height, textHeight_);
    const int bottom = MulDiv(bounds.y() + bounds.height(), height, textHeight_);
    control->setGeometry(left, top, right - left, bottom - top);
  }
  for (QWidget* control : controls) {
    if (auto* label = qobject_cast<TLabel*>(control)) label->AdjustBounds();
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
  resize(width_ - frame.left() - frame.right(), height_ - frame.top() - frame.bottom());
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

bool TForm::event(QEvent* event) {
  if (event->type() == QEvent::Show && outerSizePending_ && windowHandle() != nullptr) {
    // Where the platform knows the frame at once (no window manager), this
    // fits it; otherwise the first exposure, after the window manager has
    // framed the window, does.
    FitOuterSize();
    windowHandle()->installEventFilter(this);
  }
  return QScrollArea::event(event);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_) {
    if (event->type() == QEvent::ChildAdded) {
      if (auto* control = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
        control->installEventFilter(this);
      }
    } else if (event->type() == QEvent::ChildRemoved) {
      UpdateClientExtent();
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
  return QScrollArea::eventFilter(watched, event);
}

void TForm::closeEvent(QCloseEvent* event) {
  QScrollArea::closeEvent(event);
  if (event->isAccepted() && Application != nullptr && Application->MainForm() == this) {
    Application->Terminate();
  }
}

void TForm::keyPressEvent(QKeyEvent* event) {
  // Keys no control takes do not scroll the window.
  QWidget::keyPressEvent(event);
}

}  // namespace forms
