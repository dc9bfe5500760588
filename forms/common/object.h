// TObject: what raises events in a form, as its handlers see it.
#ifndef SPEED_FORMS_COMMON_OBJECT_H_
#define SPEED_FORMS_COMMON_OBJECT_H_

namespace forms {

// The common root of forms and controls on every port. A handler is told
// which object raised its event (its Sender) as a TObject; a handler that
// needs the control itself casts it with dynamic_cast.
class TObject {
 public:
  virtual ~TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

 protected:
  TObject() = default;
};

}  // namespace forms

#endif  // SPEED_FORMS_COMMON_OBJECT_H_
