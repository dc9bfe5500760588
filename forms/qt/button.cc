#include "forms/qt/button.h"

#include <QKeyEvent>
#include <optional>

#include "forms/common/keys.h"
#include "forms/qt/keys.h"

namespace forms {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  // Outside a dialog Qt makes a button default only when asked: an
  // auto-default button is the default one exactly while it has the focus,
  // and then Enter presses it.
  setAutoDefault(true);
  connect(this, &QAbstractButton::clicked, this, [this] { RunHandler(OnClick, this); });
}

std::string TButton::Caption() const { return text().toStdString(); }

void TButton::SetCaption(std::string_view caption) {
  setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void TButton::keyPressEvent(QKeyEvent* event) {
  const std::optional<Key> key = FormKey(*event);
  const KeyAction action = key ? KeyActionOf(KeyTarget::kButton, *key) : KeyAction::kNative;
  if (action == KeyAction::kNative) {
    QPushButton::keyPressEvent(event);
    return;
  }
  event->accept();
  if (action == KeyAction::kClick) click();
  if (action == KeyAction::kFocusNext || action == KeyAction::kFocusPrevious) {
    focusNextPrevChild(action == KeyAction::kFocusNext);
  }
}

}  // namespace forms
