// TEdit: a one-line edit box over QLineEdit.
#ifndef FIRST_FORMS_EDIT_H_
#define FIRST_FORMS_EDIT_H_

#include <QLineEdit>
#include <string>
#include <string_view>

namespace forms {

// A sunken box of fixed height (the font's text height plus 8 pixels) taking
// up to 32767 characters of any kind. It selects its whole text when it gets
// the focus other than by a mouse click, hides its selection while it lacks
// the focus, and lets Enter and Esc do nothing. Right-clicking gives Qt's
// standard edit menu.
class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

  // The text, in UTF-8.
  std::string Text() const;
  void SetText(std::string_view text);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void AdjustHeight();
  void HideInactiveSelection();
};

}  // namespace forms

#endif  // FIRST_FORMS_EDIT_H_
