#include "forms/qt/form.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QScrollArea>
#include <QWindow>
#include <memory>
#include <vector>

#include "forms/button.h"
#include "forms/common/fonts.h"
#include "forms/common/scaling.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/qt/button.h"
#include "forms/qt/edit.h"
#include "forms/qt/label.h"
#include "forms/qt/metrics.h"
#include "forms/qt/widgets.h"
#include "forms/qt/window_hints.h"

namespace forms::qt {

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Where a font Windows comes with is missing, its metric twin (the
// program's package depends on the Liberation fonts) takes its place by name,
// so that no fallback search is needed.
QString FamilyHere(std::string_view family) {
  return FromUtf8(FamilyToUse(
      family, [](std::string_view name) { return QFontDatabase::hasFamily(FromUtf8(name)); }));
}

}  // namespace

Form::Form(TForm& form, const FormDescription& description)
    : form_(form),
      description_(description),
      scrollArea_(new QScrollArea(this)),
      client_(new QWidget),
      motifHints_(std::make_unique<MotifHints>()) {
  scrollArea_->setFrameShape(QFrame::NoFrame);
  scrollArea_->setFocusPolicy(Qt::NoFocus);
  scrollArea_->setWidgetResizable(true);
  scrollArea_->setWidget(client_);
  scrollArea_->installEventFilter(this);
}

Form::~Form() {
  // The controls go while the form, whose filter watches them, is whole.
  controls_.clear();
}

void Form::Load(const FormBindings& bindings) {
  const BorderIcons icons = CheckDescription(description_);
  setObjectName(FromUtf8(description_.name));
  setWindowTitle(FromUtf8(description_.caption));
  // The font first: no control is ever measured in a font it will not keep.
  ApplyFont();
  BuildControls(description_, bindings, TextHeight(font()), *this);
  // Without the system menu the title bar has no buttons at all; X11 window
  // managers are told what the flags cannot say (see window_hints.h).
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  motifHints_ = std::make_unique<MotifHints>(MotifHintsFor(icons.maximize));
  client_->setBackgroundRole(QPalette::Button);
  client_->setAutoFillBackground(true);
  UpdateClientExtent();
  // A window's position is that of its outer frame; its size is the client
  // size, which is fitted to the outer size once the frame is known.
  move(description_.frame.left, description_.frame.top);
  FitOuterSize();
  outerSizePending_ = true;
}

void Form::ApplyFont() {
  QFont designed = font();
  designed.setFamilies({FamilyHere(description_.fontName)});
  designed.setPixelSize(FontPixelHeight(description_, logicalDpiY()));
  setFont(designed);
}

TObject* Form::CreateLabel(const NewControl& control, bool autoSize, bool wordWrap) {
  auto [label, widget] = Internal::Make<TLabel, Label>(client_);
  widget->setWordWrap(wordWrap);
  label->SetAutoSize(autoSize);
  widget->setGeometry(control.bounds.left, control.bounds.top, control.bounds.width,
                      control.bounds.height);
  label->SetCaption(control.text);
  Adopt(std::move(label), widget, control);
  return &widget->Api();
}

TObject* Form::CreateEdit(const NewControl& control) {
  auto [edit, widget] = Internal::Make<TEdit, Edit>(client_);
  edit->SetText(control.text);
  widget->setGeometry(control.bounds.left, control.bounds.top, control.bounds.width,
                      control.bounds.height);
  Adopt(std::move(edit), widget, control);
  return &widget->Api();
}

TObject* Form::CreateButton(const NewControl& control, TNotifyEvent onClick) {
  auto [button, widget] = Internal::Make<TButton, Button>(client_);
  button->SetCaption(control.text);
  button->OnClick = std::move(onClick);
  widget->setGeometry(control.bounds.left, control.bounds.top, control.bounds.width,
                      control.bounds.height);
  Adopt(std::move(button), widget, control);
  return &widget->Api();
}

// What every control takes: its name, its visibility, and the form's watch
// on its place and size (UpdateClientExtent); the form keeps it.
void Form::Adopt(std::unique_ptr<TObject> control, QWidget* widget, const NewControl& description) {
  widget->setObjectName(FromUtf8(description.name));
  widget->setVisible(description.visible);
  widget->installEventFilter(this);
  controls_.push_back(std::move(control));
}

void Form::SetFocusControl(TObject& label, TObject& control) {
  Widget(static_cast<TLabel*>(&label))->setBuddy(Widget(&control));
}

void Form::SetTabOrder(std::span<TObject* const> stops) {
  for (std::size_t i = 1; i < stops.size(); ++i) {
    setTabOrder(Widget(stops[i - 1]), Widget(stops[i]));
  }
}

TObject* Form::FindComponent(std::string_view name) const {
  return Object(client_->findChild<QWidget*>(FromUtf8(name), Qt::FindDirectChildrenOnly));
}

void Form::FitOuterSize() {
  QMargins frame;
  if (const QWindow* window = windowHandle()) frame = window->frameMargins();
  resize(description_.frame.width - frame.left() - frame.right(),
         description_.frame.height - frame.top() - frame.bottom());
}

void Form::UpdateClientExtent() {
  std::vector<Bounds> shown;
  for (const QWidget* control : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Shown or not as asked, as the form itself may be hidden.
    if (control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide)) continue;
    const QRect bounds = control->geometry();
    shown.push_back({bounds.x(), bounds.y(), bounds.width(), bounds.height()});
  }
  const Size extent = ControlsExtent(shown);
  client_->setMinimumSize(extent.width, extent.height);
}

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scrollArea_->setGeometry(rect());
}

bool Form::event(QEvent* event) {
  if (event->type() == QEvent::Show && outerSizePending_ && windowHandle() != nullptr) {
    // Where the platform knows the frame at once (no window manager), this
    // fits it; otherwise the first exposure, after the window manager has
    // framed the window, does.
    FitOuterSize();
    windowHandle()->installEventFilter(this);
  }
  if (event->type() == QEvent::Show) WriteMotifHints(this, *motifHints_);
  return QWidget::event(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scrollArea_) {
    // Keys no control takes do not scroll the window; they go on to the form.
    if (event->type() == QEvent::KeyPress) {
      event->ignore();
      return true;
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

}  // namespace forms::qt

namespace forms {

std::unique_ptr<FormImpl> NewFormImpl(TForm& form, const FormDescription& description) {
  return std::make_unique<qt::Form>(form, description);
}

}  // namespace forms
