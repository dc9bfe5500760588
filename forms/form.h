// TForm: a window holding controls at fixed places, over QScrollArea.
#ifndef FIRST_FORMS_FORM_H_
#define FIRST_FORMS_FORM_H_

#include <QScrollArea>
#include <QString>
#include <map>
#include <set>

#include "forms/handler.h"

namespace forms {

// A form is described declaratively (a Qt Designer .ui file whose top-level
// widget is a TForm): its controls are created as its children at their
// designed places, and the properties below are set on it. The derived class
// publishes its event handlers and then calls Loaded(), which builds the
// window from the description:
//
//   Left, Top, Width, Height  the outer frame's place and size on the screen;
//                             the window opens there, never moved into view.
//   BorderIcons               the title-bar buttons: any of biSystemMenu,
//                             biMinimize, biMaximize; minimise and maximise
//                             need the system menu. Without it the title bar
//                             has no buttons, yet biMaximize still lets the
//                             window be maximised (see window_hints.h). The
//                             window is sizeable.
//   Color                     clBtnFace (the default) or clWindow.
//   FontHeight                the font's character height in pixels at the
//                             design density; the family comes from the
//                             ordinary font property. Every control uses the
//                             form's font.
//   PixelsPerInch, TextHeight the design density and the height of "0" in
//                             the form's font there.
//
// On a screen of another logical density the font height is scaled by the
// ratio of the densities; then, if the text height differs from TextHeight,
// every control's edges are scaled by the ratio of the two heights (the
// window's own place and size are not). When the controls do not fit in the
// window, scroll bars appear; enlarging the window only adds space.
//
// Closing the application's main form ends the program.
class TForm : public QScrollArea {
  Q_OBJECT
  Q_PROPERTY(int Left READ Left WRITE SetLeft)
  Q_PROPERTY(int Top READ Top WRITE SetTop)
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_PROPERTY(int Height READ Height WRITE SetHeight)
  Q_PROPERTY(QString BorderIcons READ BorderIcons WRITE SetBorderIcons)
  Q_PROPERTY(QString Color READ Color WRITE SetColor)
  Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)
  Q_PROPERTY(int PixelsPerInch READ PixelsPerInch WRITE SetPixelsPerInch)
  Q_PROPERTY(int TextHeight READ TextHeight WRITE SetTextHeight)

 public:
  explicit TForm(QWidget* parent = nullptr);
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  // The designed values, as set by the form description.
  int Left() const { return left_; }
  void SetLeft(int left) { left_ = left; }
  int Top() const { return top_; }
  void SetTop(int top) { top_ = top; }
  int Width() const { return width_; }
  void SetWidth(int width) { width_ = width; }
  int Height() const { return height_; }
  void SetHeight(int height) { height_ = height; }
  const QString& BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(const QString& icons) { borderIcons_ = icons; }
  const QString& Color() const { return color_; }
  void SetColor(const QString& color) { color_ = color; }
  int FontHeight() const { return fontHeight_; }
  void SetFontHeight(int height) { fontHeight_ = height; }
  int PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(int density) { pixelsPerInch_ = density; }
  int TextHeight() const { return textHeight_; }
  void SetTextHeight(int height) { textHeight_ = height; }

  // The widget that holds the controls and scrolls inside the window.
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
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ApplyBorderIcons();
  void ApplyColor();
  void ApplyFont();
  void ScaleControls();
  void BindHandlers();
  void FitOuterSize();
  void UpdateClientExtent();

  QWidget* client_;
  std::set<const QObject*> ownChildren_;
  std::map<QString, TNotifyEvent> handlers_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  QString borderIcons_ = QStringLiteral("biSystemMenu,biMinimize,biMaximize");
  QString color_ = QStringLiteral("clBtnFace");
  int fontHeight_ = 0;
  int pixelsPerInch_ = 96;
  int textHeight_ = 0;
  bool outerSizePending_ = false;
};

}  // namespace forms

#endif  // FIRST_FORMS_FORM_H_
