// TForm on Qt: a top-level window holding controls at fixed places, scrolling
// when they do not fit.
#ifndef SPEED_FORMS_QT_FORM_H_
#define SPEED_FORMS_QT_FORM_H_

#include <QWidget>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "forms/common/description.h"
#include "forms/common/form_building.h"
#include "forms/common/port.h"

class QScrollArea;

namespace forms {

class TForm;
struct MotifHints;

namespace qt {

// A TForm's window (see TForm): a top-level QWidget whose client area, which
// scrolls, holds the controls. The title bar shows no button, and X11 window
// managers are told what the flags cannot say (see window_hints.h); the
// form's font is the description's at its pixel height for the screen's
// logical density.
class Form : public QWidget, public FormImpl, private ControlFactory {
  Q_OBJECT

 public:
  Form(TForm& form, const FormDescription& description);
  ~Form() override;

  // The form this is the window of.
  TForm& Api() const { return form_; }

  void Load(const FormBindings& bindings) override;
  void Show() override { show(); }
  void Close() override { close(); }
  TObject* FindComponent(std::string_view name) const override;

  // The area that scrolls inside the window, and the widget in it that holds
  // the controls.
  const QScrollArea* ScrollArea() const { return scrollArea_; }
  QWidget* ClientArea() const { return client_; }

  // The Motif hints the form gives an X11 window manager each time it is
  // shown (see window_hints.h), on every platform.
  const MotifHints& WindowManagerHints() const { return *motifHints_; }

 private:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  void ApplyFont();
  // The controls, as BuildControls (forms/common/form_building.h) asks.
  TObject* CreateLabel(const NewControl& control, bool autoSize, bool wordWrap) override;
  TObject* CreateEdit(const NewControl& control) override;
  TObject* CreateButton(const NewControl& control, TNotifyEvent onClick) override;
  void SetFocusControl(TObject& label, TObject& control) override;
  void SetTabOrder(std::span<TObject* const> stops) override;
  void Adopt(std::unique_ptr<TObject> control, QWidget* widget, const NewControl& description);
  void FitOuterSize();
  void UpdateClientExtent();

  TForm& form_;
  const FormDescription& description_;
  QScrollArea* scrollArea_;
  QWidget* client_;
  // The Motif hints the form gives an X11 window manager each time it is
  // shown (see window_hints.h), on every platform.
  std::unique_ptr<MotifHints> motifHints_;
  bool outerSizePending_ = false;
  // The controls, in the description's order; each owns its widget, which
  // goes before the client area that holds it.
  std::vector<std::unique_ptr<TObject>> controls_;
};

}  // namespace qt
}  // namespace forms

#endif  // SPEED_FORMS_QT_FORM_H_
