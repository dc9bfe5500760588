// TForm on Qt: a top-level window holding controls at fixed places, scrolling
// when they do not fit.
#ifndef SPEED_FORMS_QT_FORM_H_
#define SPEED_FORMS_QT_FORM_H_

#include <QWidget>
#include <memory>
#include <span>
#include <string_view>

#include "forms/common/custom_form.h"
#include "forms/common/description.h"
#include "forms/common/form_building.h"
#include "forms/common/form_creation.h"

class QScrollArea;

namespace forms {

class TLabel;
struct MotifHints;

namespace qt {
class Access;
}  // namespace qt

// The API (forms/api.h, FormApi) over a top-level QWidget.
//
// A form is built from its description (see description.h) by CreateForm:
// the derived class's constructor publishes its fields and handlers, then the
// form creates its controls in its client area, which scrolls, and builds the
// window:
//
//   - the window takes the caption, and its outer frame opens at the
//     description's place and size, never moved into view;
//   - the title bar shows no button; with biMaximize the window can be
//     maximised (see window_hints.h). The window is sizeable;
//   - the client area has the button-face colour;
//   - the form's font, which every control uses, is the description's at its
//     character height, scaled by the ratio of the screen's logical density
//     to the design density; then, if the height of "0" in it differs from
//     the description's text height, every control's edges are scaled by the
//     ratio of the two heights (the window's own place and size are not);
//   - when the controls do not fit in the window, scroll bars appear;
//     enlarging the window only adds space.
class TForm : private QWidget, public TCustomForm, private ControlFactory {
  Q_OBJECT

 public:
  ~TForm() override;

  void Show() { show(); }
  // Asks the window to close; closing the main form ends the program.
  void Close() { close(); }

  // The control the description names `name`; nullptr when there is none.
  TObject* FindComponent(std::string_view name) const { return Control(name); }

 protected:
  TForm(const FormKey& key, const FormDescription& description);

 private:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  template <class Form, class... Arguments>
  friend std::unique_ptr<Form> CreateForm(Arguments&&... arguments);
  // The port's own code and tests reach the window, its scrolling area and
  // its window-manager hints through qt::Access (forms/qt/access.h).
  friend class qt::Access;

  void Load();
  void ApplyFont();
  // The controls, as BuildControls (forms/common/form_building.h) asks.
  TObject* CreateLabel(const NewControl& control, bool autoSize, bool wordWrap) override;
  TObject* CreateEdit(const NewControl& control) override;
  TObject* CreateButton(const NewControl& control, TNotifyEvent onClick) override;
  void SetFocusControl(TObject& label, TObject& control) override;
  void SetTabOrder(std::span<TObject* const> stops) override;
  void Adopt(QWidget* control, const NewControl& description);
  void FitOuterSize();
  void UpdateClientExtent();
  TObject* Control(std::string_view name) const;

  QScrollArea* scrollArea_;
  QWidget* client_;
  // The Motif hints the form gives an X11 window manager each time it is
  // shown (see window_hints.h), on every platform.
  std::unique_ptr<MotifHints> motifHints_;
  bool outerSizePending_ = false;
};

}  // namespace forms

#endif  // SPEED_FORMS_QT_FORM_H_
