#include "forms/qt/form.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QScrollArea>
#include <QWindow>
#include <memory>
#include <vector>

#include "forms/common/fonts.h"
#include "forms/common/scaling.h"
#include "forms/qt/access.h"
#include "forms/qt/button.h"
#include "forms/qt/edit.h"
#include "forms/qt/label.h"
#include "forms/qt/metrics.h"
#include "forms/qt/window_hints.h"

namespace forms {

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

TForm::TForm(const FormKey& /*key*/, const FormDescription& description)
    : TCustomForm(description),
      scrollArea_(new QScrollArea(this)),
      client_(new QWidget),
      motifHints_(std::make_unique<MotifHints>()) {
  scrollArea_->setFrameShape(QFrame::NoFrame);
  scrollArea_->setFocusPolicy(Qt::NoFocus);
  scrollArea_->setWidgetResizable(true);
  scrollArea_->setWidget(client_);
  scrollArea_->installEventFilter(this);
}

TForm::~TForm() = default;

void TForm::Load() {
  const BorderIcons icons = CheckDescription(Description());
  setObjectName(FromUtf8(Description().name));
  setWindowTitle(FromUtf8(Description().caption));
  // The font first: no control is ever measured in a font it will not keep.
  ApplyFont();
  BuildControls(Description(), Bindings(), TextHeight(font()), *this);
  // Without the system menu the title bar has no buttons at all; X11 window
  // managers are told what the flags cannot say (see window_hints.h).
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  motifHints_ = std::make_unique<MotifHints>(MotifHintsFor(icons.maximize));
  client_->setBackgroundRole(QPalette::Button);
  client_->setAutoFillBackground(true);
  UpdateClientExtent();
  // A window's position is that of its outer frame; its size is the client
  // size, which is fitted to the outer size once the frame is known.
  move(Description().frame.left, Description().frame.top);
  FitOuterSize();
  outerSizePending_ = true;
}

void TForm::ApplyFont() {
  QFont designed = font();
  designed.setFamilies({FamilyHere(Description().fontName)});
  designed.setPixelSize(FontPixelHeight(Description(), logicalDpiY()));
  setFont(designed);
}

TObject* TForm::CreateLabel(const NewControl& control, bool autoSize, bool wordWrap) {
  TLabel* label = qt::Access::NewLabel(client_);
  QLabel* widget = qt::Access::Widget(label);
  widget->setWordWrap(wordWrap);
  label->SetAutoSize(autoSize);
  widget->setGeometry(control.bounds.left, control.bounds.top, control.bounds.width,
                      control.bounds.height);
  label->SetCaption(control.text);
  Adopt(widget, control);
  return label;
}

TObject* TForm::CreateEdit(const NewControl& control) {
  TEdit* edit = qt::Access::NewEdit(client_);
  edit->SetText(control.text);
  QWidget* widget = qt::Access::Widget(edit);
  widget->setGeometry(control.bounds.left, control.bounds.top, control.bounds.width,
                      control.bounds.height);
  Adopt(widget, control);
  return edit;
}

TObject* TForm::CreateButton(const NewControl& control, TNotifyEvent onClick) {
  TButton* button = qt::Access::NewButton(client_);
  button->SetCaption(control.text);
  button->OnClick = std::move(onClick);
  QWidget* widget = qt::Access::Widget(button);
  widget->setGeometry(control.bounds.left, control.bounds.top, control.bounds.width,
                      control.bounds.height);
  Adopt(widget, control);
  return button;
}

// What every control takes: its name, its visibility, and the form's watch
// on its place and size (UpdateClientExtent).
void TForm::Adopt(QWidget* control, const NewControl& description) {
  control->setObjectName(FromUtf8(description.name));
  control->setVisible(description.visible);
  control->installEventFilter(this);
}

void TForm::SetFocusControl(TObject& label, TObject& control) {
  qt::Access::Widget(static_cast<TLabel*>(&label))->setBuddy(qt::Access::Widget(&control));
}

void TForm::SetTabOrder(std::span<TObject* const> stops) {
  for (std::size_t i = 1; i < stops.size(); ++i) {
    setTabOrder(qt::Access::Widget(stops[i - 1]), qt::Access::Widget(stops[i]));
  }
}

TObject* TForm::Control(std::string_view name) const {
  return qt::Access::Object(
      client_->findChild<QWidget*>(FromUtf8(name), Qt::FindDirectChildrenOnly));
}

void TForm::FitOuterSize() {
  QMargins frame;
  if (const QWindow* window = windowHandle()) frame = window->frameMargins();
  resize(Description().frame.width - frame.left() - frame.right(),
         Description().frame.height - frame.top() - frame.bottom());
}

void TForm::UpdateClientExtent() {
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
  if (event->type() == QEvent::Show) WriteMotifHints(this, *motifHints_);
  return QWidget::event(event);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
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

}  // namespace forms
