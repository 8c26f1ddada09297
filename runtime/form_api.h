// The members of a window and of its picture elements that the program's
// handlers call. Property calls return a status (negative: failed); the
// element accessor returns a counted reference and no status.
#pragma once

#include <string_view>

#include "runtime/object.h"
#include "runtime/picture.h"
#include "runtime/services.h"
#include "runtime/types.h"

namespace runtime {

inline constexpr Integer kPointerDefault = 0;
inline constexpr Integer kPointerCustom = 99;

class PictureElementApi : public Object {
 public:
  // On success `picture` holds a new counted reference to the element's picture.
  virtual Status read_picture(Ref<Picture>& picture) = 0;
};

class FormApi : public Object {
 public:
  virtual Services& services() = 0;
  // A named single element of the window; null when there is none of that name.
  virtual Ref<PictureElementApi> element(std::string_view name) = 0;
  virtual Status set_pointer_shape(Integer shape) = 0;
  // The window keeps a reference of its own to `image`.
  virtual Status set_pointer_image(Picture* image) = 0;
};

}  // namespace runtime
