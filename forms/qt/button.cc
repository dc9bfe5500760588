#include "forms/qt/button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <optional>

#include "forms/button.h"
#include "forms/common/keys.h"
#include "forms/qt/keys.h"

namespace forms::qt {

Button::Button(TButton& button, QWidget* parent) : QPushButton(parent), button_(button) {
  // Outside a dialog Qt makes a button default only when asked: an
  // auto-default button is the default one exactly while it has the focus,
  // and then Enter presses it.
  setAutoDefault(true);
  connect(this, &QAbstractButton::clicked, this, [this] { RunHandler(button_.OnClick, &button_); });
}

std::string Button::Caption() const { return text().toStdString(); }

void Button::SetCaption(std::string_view caption) {
  setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

QStyleOptionButton Button::StyleOption() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return option;
}

void Button::keyPressEvent(QKeyEvent* event) {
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

}  // namespace forms::qt
