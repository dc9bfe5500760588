// The Qt port's door to what its classes keep from the program: the widget
// under each control, form and application object, the making of controls,
// and the members that only the port's own code and its tests use. The
// classes of the API inherit their Qt widget privately and befriend this
// class alone, so that a form's code (mainwindow/) reaches nothing but the
// API of forms/api.h: it does not include this header, and could not use
// what it offers if it did without naming the port.
#ifndef SPEED_FORMS_QT_ACCESS_H_
#define SPEED_FORMS_QT_ACCESS_H_

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStyleOptionButton>
#include <QWidget>
#include <string_view>
#include <utility>

#include "forms/common/description.h"
#include "forms/qt/accessibility.h"
#include "forms/qt/application.h"
#include "forms/qt/button.h"
#include "forms/qt/edit.h"
#include "forms/qt/form.h"
#include "forms/qt/label.h"

class QScrollArea;

namespace forms {

struct MotifHints;

namespace qt {

class Access {
 public:
  // The widget under a control, a form or the application object; nullptr
  // for nullptr.
  static QLabel* Widget(TLabel* label) { return label; }
  static const QLabel* Widget(const TLabel* label) { return label; }
  static QLineEdit* Widget(TEdit* edit) { return edit; }
  static const QLineEdit* Widget(const TEdit* edit) { return edit; }
  static QPushButton* Widget(TButton* button) { return button; }
  static const QPushButton* Widget(const TButton* button) { return button; }
  static QWidget* Widget(TForm* form) { return form; }
  static const QWidget* Widget(const TForm* form) { return form; }
  static QApplication* Widget(TApplication* application) { return application; }

  // The widget of whichever control or form `object` is; nullptr for any
  // other object.
  static QWidget* Widget(TObject* object) {
    if (auto* label = dynamic_cast<TLabel*>(object)) return label;
    if (auto* edit = dynamic_cast<TEdit*>(object)) return edit;
    if (auto* button = dynamic_cast<TButton*>(object)) return button;
    if (auto* form = dynamic_cast<TForm*>(object)) return form;
    return nullptr;
  }
  static const QWidget* Widget(const TObject* object) {
    return Widget(const_cast<TObject*>(object));
  }

  // The control or form of class Class (TLabel, TEdit, TButton, TForm) whose
  // widget `object` is; nullptr for any other object. (A dynamic_cast from
  // the widget cannot tell: the widget is a private base.)
  template <class Class>
  static Class* As(QObject* object) {
    if (object == nullptr || !object->metaObject()->inherits(&Class::staticMetaObject)) {
      return nullptr;
    }
    return static_cast<Class*>(object);
  }
  template <class Class>
  static const Class* As(const QObject* object) {
    return As<Class>(const_cast<QObject*>(object));
  }

  // The control or form whose widget `object` is, as the API's object;
  // nullptr for any other object.
  static TObject* Object(QObject* object) {
    if (auto* label = As<TLabel>(object)) return label;
    if (auto* edit = As<TEdit>(object)) return edit;
    if (auto* button = As<TButton>(object)) return button;
    if (auto* form = As<TForm>(object)) return form;
    return nullptr;
  }
  static const TObject* Object(const QObject* object) {
    return Object(const_cast<QObject*>(object));
  }

  // New controls in `parent`, which owns them.
  static TLabel* NewLabel(QWidget* parent) { return new TLabel(parent); }
  static TEdit* NewEdit(QWidget* parent) { return new TEdit(parent); }
  static TButton* NewButton(QWidget* parent) { return new TButton(parent); }

  // What a button asks the style to paint (whether as the default button,
  // among others).
  static QStyleOptionButton StyleOption(const TButton& button) {
    QStyleOptionButton option;
    button.initStyleOption(&option);
    return option;
  }

  // The text a label shows for a caption: line breaks of any kind become
  // "\n".
  static QString DisplayText(std::string_view caption) { return TLabel::DisplayText(caption); }

  // The area that scrolls inside a form's window, and the widget in it that
  // holds the controls.
  static const QScrollArea* ScrollArea(const TForm& form) { return form.scrollArea_; }
  static const QWidget* ClientArea(const TForm& form) { return form.client_; }
  static QWidget* ClientArea(TForm& form) { return form.client_; }

  // The Motif hints the form gives an X11 window manager each time it is
  // shown (see window_hints.h), on every platform.
  static const MotifHints& WindowManagerHints(const TForm& form) { return *form.motifHints_; }

  // The application's watcher of the news told to screen readers (see
  // accessibility.h); an empty one sends the news on the accessibility bus.
  static const NewsWatcher& News(const TApplication& application) {
    return application.newsWatcher_;
  }
  static void WatchNews(TApplication& application, NewsWatcher watcher) {
    application.newsWatcher_ = std::move(watcher);
  }
};

}  // namespace qt
}  // namespace forms

#endif  // SPEED_FORMS_QT_ACCESS_H_
