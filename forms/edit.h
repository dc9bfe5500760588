// TEdit: a one-line edit box.
#ifndef SPEED_FORMS_EDIT_H_
#define SPEED_FORMS_EDIT_H_

#include <memory>
#include <string>
#include <string_view>

#include "forms/common/object.h"

namespace forms {

class EditImpl;

// A sunken box of fixed height (the font's text height plus 8 pixels) taking
// up to 32,767 characters of any kind (forms/common/edit_box.h). Like other
// one-line boxes it keeps a pasted text only up to its first line break. It
// selects its whole text when it gets the focus other than by a mouse click,
// and lets Enter and Esc do nothing (forms/common/keys.h). Made by its form.
class TEdit final : public TObject {
 public:
  ~TEdit() override;

  // The text, in UTF-8.
  std::string Text() const;
  void SetText(std::string_view text);

 private:
  friend class Internal;  // the port's way in (forms/common/port.h)
  TEdit();

  std::unique_ptr<EditImpl> impl_;
};

}  // namespace forms

#endif  // SPEED_FORMS_EDIT_H_
