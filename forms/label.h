// TLabel: a static text showing its caption.
#ifndef SPEED_FORMS_LABEL_H_
#define SPEED_FORMS_LABEL_H_

#include <memory>
#include <string>
#include <string_view>

#include "forms/common/object.h"

namespace forms {

class LabelImpl;

// Shows its caption as plain text from its top-left corner, each carriage
// return, line feed or CR LF starting a line. A self-sizing label (the
// default) fits its size to its caption: without word wrap it takes the
// text's size; with word wrap it keeps its width and takes the height of
// the text broken into lines of that width. A fixed-size label keeps its
// box, and whatever does not fit in it is cut off. Made by its form.
class TLabel final : public TObject {
 public:
  ~TLabel() override;

  // The caption, in UTF-8, exactly as set.
  std::string Caption() const;
  // Shows `caption`; a self-sizing label fits it.
  void SetCaption(std::string_view caption);

  // Whether the label fits its size to its caption (the default).
  bool AutoSize() const;
  void SetAutoSize(bool autoSize);

 private:
  friend class Internal;  // the port's way in (forms/common/port.h)
  TLabel();

  std::unique_ptr<LabelImpl> impl_;
  std::string caption_;
  bool autoSize_ = true;
};

}  // namespace forms

#endif  // SPEED_FORMS_LABEL_H_
