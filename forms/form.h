// TForm: a window holding controls at fixed places, scrolling when they do
// not fit.
#ifndef SPEED_FORMS_FORM_H_
#define SPEED_FORMS_FORM_H_

#include <QString>
#include <QWidget>
#include <map>

#include "forms/handler.h"
#include "forms/window_hints.h"

class QScrollArea;

namespace forms {

// A form is described declaratively (a Qt Designer .ui file whose top-level
// widget is a TForm): its controls are created as its children at their
// designed places, and the properties below are set on it. The derived class
// publishes its event handlers and then calls Loaded(), which builds the
// window from the description:
//
//   Left, Top, Width, Height  the outer frame's place and size on the screen;
//                             the window opens there, never moved into view.
//   BorderIcons               the title-bar buttons: "biMaximize", or none.
//                             The title bar shows no button either way; with
//                             biMaximize the window can be maximised (see
//                             window_hints.h). The window is sizeable.
//   Color                     clBtnFace, the only colour forms use.
//   FontHeight                the font's character height in pixels at the
//                             design density; the family comes from the
//                             ordinary font property. Every control uses the
//                             form's font.
//   PixelsPerInch, TextHeight the design density and the height of "0" in
//                             the form's font there.
//
// The font takes its final size as soon as the description gives it, before
// any control exists, so that no control is measured in a font it will not
// keep. On a screen of another logical density its height is scaled by the
// ratio of the densities; then, if the text height differs from TextHeight,
// every control's edges are scaled by the ratio of the two heights (the
// window's own place and size are not). When the controls do not fit in the
// window, scroll bars appear; enlarging the window only adds space.
//
// The form holds its scroll area and client area; neither can be taken from
// it or replaced.
class TForm : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int Left READ DesignedLeft WRITE SetDesignedLeft)
  Q_PROPERTY(int Top READ DesignedTop WRITE SetDesignedTop)
  Q_PROPERTY(int Width READ DesignedWidth WRITE SetDesignedWidth)
  Q_PROPERTY(int Height READ DesignedHeight WRITE SetDesignedHeight)
  Q_PROPERTY(QString BorderIcons READ BorderIcons WRITE SetBorderIcons)
  Q_PROPERTY(QString Color READ Color WRITE SetColor)
  Q_PROPERTY(int FontHeight READ DesignFontHeight WRITE SetDesignFontHeight)
  Q_PROPERTY(int PixelsPerInch READ DesignPixelsPerInch WRITE SetDesignPixelsPerInch)
  Q_PROPERTY(int TextHeight READ DesignTextHeight WRITE SetDesignTextHeight)

 public:
  explicit TForm(QWidget* parent = nullptr);
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  // The designed outer frame, as the description gives it; Qt's x(), y(),
  // width() and height() are the window's client area as it is now.
  int DesignedLeft() const { return designedFrame_.left(); }
  void SetDesignedLeft(int left) { designedFrame_.moveLeft(left); }
  int DesignedTop() const { return designedFrame_.top(); }
  void SetDesignedTop(int top) { designedFrame_.moveTop(top); }
  int DesignedWidth() const { return designedFrame_.width(); }
  void SetDesignedWidth(int width) { designedFrame_.setWidth(width); }
  int DesignedHeight() const { return designedFrame_.height(); }
  void SetDesignedHeight(int height) { designedFrame_.setHeight(height); }

  const QString& BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(const QString& icons) { borderIcons_ = icons; }
  const QString& Color() const { return color_; }
  void SetColor(const QString& color) { color_ = color; }

  // The design font and density; setting either gives the form its font at
  // once.
  int DesignFontHeight() const { return designFontHeight_; }
  void SetDesignFontHeight(int height);
  int DesignPixelsPerInch() const { return designPixelsPerInch_; }
  void SetDesignPixelsPerInch(int density);
  int DesignTextHeight() const { return designTextHeight_; }
  void SetDesignTextHeight(int height) { designTextHeight_ = height; }

  // The area that scrolls inside the window, and the widget in it that holds
  // the controls.
  QScrollArea* ScrollArea() const { return scrollArea_; }
  QWidget* ClientArea() const { return client_; }

 protected:
  // Makes handler (a method of the derived class Form) available to the form
  // description under `name`.
  template <class Form>
  void Publish(const QString& name, void (Form::*handler)(TObject* Sender)) {
    handlers_[name] = [form = static_cast<Form*>(this), handler](TObject* Sender) {
      (form->*handler)(Sender);
    };
  }

  // Builds the window from its description; called once, after the
  // description has created the controls and set the properties. Throws
  // std::invalid_argument for a description that names an unknown colour,
  // border icon or handler.
  void Loaded();

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyBorderIcons();
  void ApplyColor();
  void ApplyFont();
  void ScaleControls();
  void BindHandlers();
  void FitOuterSize();
  void UpdateClientExtent();

  QScrollArea* scrollArea_;
  QWidget* client_;
  std::map<QString, TNotifyEvent> handlers_;
  QRect designedFrame_;
  QString borderIcons_;
  QString color_ = QStringLiteral("clBtnFace");
  int designFontHeight_ = 0;
  int designPixelsPerInch_ = 96;
  int designTextHeight_ = 0;
  MotifHints motifHints_;
  bool outerSizePending_ = false;
};

}  // namespace forms

#endif  // SPEED_FORMS_FORM_H_
